<?xml version="1.0" encoding="iso-8859-1"?>
<ZAVAVerev>
  <record>
    <CtrlNode NAME="Gate_1">
      <POSX>-3</POSX>
      <POSY>-5</POSY>
      <WIDTH>14</WIDTH>
      <ANGLE>0</ANGLE>
    </CtrlNode>
  </record>
  <record>
    <CtrlNode NAME="Gate_2">
      <POSX>3</POSX>
      <POSY>-10</POSY>
      <WIDTH>14</WIDTH>
      <ANGLE>0</ANGLE>
    </CtrlNode>
  </record>
  <record>
    <CtrlNode NAME="Gate_3">
      <POSX>-3</POSX>
      <POSY>-15</POSY>
      <WIDTH>14</WIDTH>
      <ANGLE>0</ANGLE>
    </CtrlNode>
  </record>
  <record>
    <CtrlNode NAME="Left">
      <POSX>-10</POSX>
      <POSY>-5.75</POSY>
      <WIDTH>27.5</WIDTH>
      <ANGLE>90</ANGLE>
    </CtrlNode>
  </record>
  <record>
    <CtrlNode NAME="Right">
      <POSX>10</POSX>
      <POSY>-5.75</POSY>
      <WIDTH>27.5</WIDTH>
      <ANGLE>90</ANGLE>
    </CtrlNode>
  </record>
  <record>
    <CtrlNode NAME="End">
      <POSX>0</POSX>
      <POSY>-19.5</POSY>
      <WIDTH>20</WIDTH>
      <ANGLE>0</ANGLE>
    </CtrlNode>
  </record>
  <record>
    <CtrlNode NAME="Back">
      <POSX>0</POSX>
      <POSY>8</POSY>
      <WIDTH>20</WIDTH>
      <ANGLE>0</ANGLE>
    </CtrlNode>
  </record>
</ZAVAVerev>
