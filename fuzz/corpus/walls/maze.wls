<?xml version="1.0" encoding="iso-8859-1"?>
<ZAVAVerev>
  <record>
    <CtrlNode NAME="North">
      <POSX>0</POSX>
      <POSY>-18</POSY>
      <WIDTH>36</WIDTH>
      <ANGLE>0</ANGLE>
    </CtrlNode>
  </record>
  <record>
    <CtrlNode NAME="East">
      <POSX>18</POSX>
      <POSY>0</POSY>
      <WIDTH>36</WIDTH>
      <ANGLE>90</ANGLE>
    </CtrlNode>
  </record>
  <record>
    <CtrlNode NAME="South">
      <POSX>0</POSX>
      <POSY>18</POSY>
      <WIDTH>36</WIDTH>
      <ANGLE>0</ANGLE>
    </CtrlNode>
  </record>
  <record>
    <CtrlNode NAME="West">
      <POSX>-18</POSX>
      <POSY>0</POSY>
      <WIDTH>36</WIDTH>
      <ANGLE>90</ANGLE>
    </CtrlNode>
  </record>
  <record>
    <CtrlNode NAME="Inner_1">
      <POSX>-6</POSX>
      <POSY>-8</POSY>
      <WIDTH>16</WIDTH>
      <ANGLE>0</ANGLE>
    </CtrlNode>
  </record>
  <record>
    <CtrlNode NAME="Inner_2">
      <POSX>8</POSX>
      <POSY>-3</POSY>
      <WIDTH>10</WIDTH>
      <ANGLE>90</ANGLE>
    </CtrlNode>
  </record>
  <record>
    <CtrlNode NAME="Inner_3">
      <POSX>4</POSX>
      <POSY>8</POSY>
      <WIDTH>20</WIDTH>
      <ANGLE>0</ANGLE>
    </CtrlNode>
  </record>
  <record>
    <CtrlNode NAME="Inner_4">
      <POSX>-8</POSX>
      <POSY>4</POSY>
      <WIDTH>8</WIDTH>
      <ANGLE>90</ANGLE>
    </CtrlNode>
  </record>
  <record>
    <CtrlNode NAME="Inner_5">
      <POSX>-12</POSX>
      <POSY>-13</POSY>
      <WIDTH>10</WIDTH>
      <ANGLE>90</ANGLE>
    </CtrlNode>
  </record>
  <record>
    <CtrlNode NAME="Inner_6">
      <POSX>13</POSX>
      <POSY>-12</POSY>
      <WIDTH>10</WIDTH>
      <ANGLE>0</ANGLE>
    </CtrlNode>
  </record>
  <record>
    <CtrlNode NAME="Corner">
      <POSX>-12.5</POSX>
      <POSY>13</POSY>
      <WIDTH>6</WIDTH>
      <ANGLE>45</ANGLE>
    </CtrlNode>
  </record>
</ZAVAVerev>
