<?xml version="1.0" encoding="iso-8859-1"?>
<ZAVAVerev>
  <record>
    <CtrlNode NAME="Wall_1">
      <POSX>-2.5</POSX>
      <POSY>-10</POSY>
      <WIDTH>15</WIDTH>
      <ANGLE>0</ANGLE>
    </CtrlNode>
  </record>
  <record>
    <CtrlNode NAME="Wall_2">
      <POSX>-2.5</POSX>
      <POSY>0</POSY>
      <WIDTH>5</WIDTH>
      <ANGLE>0</ANGLE>
    </CtrlNode>
  </record>
  <record>
    <CtrlNode NAME="Wall_3">
      <POSX>-5</POSX>
      <POSY>5</POSY>
      <WIDTH>10</WIDTH>
      <ANGLE>0</ANGLE>
    </CtrlNode>
  </record>
  <record>
    <CtrlNode NAME="Wall_4">
      <POSX>0</POSX>
      <POSY>10</POSY>
      <WIDTH>20</WIDTH>
      <ANGLE>0</ANGLE>
    </CtrlNode>
  </record>
  <record>
    <CtrlNode NAME="Wall_5">
      <POSX>-10</POSX>
      <POSY>0</POSY>
      <WIDTH>20</WIDTH>
      <ANGLE>90</ANGLE>
    </CtrlNode>
  </record>
  <record>
    <CtrlNode NAME="Wall_6">
      <POSX>-5</POSX>
      <POSY>-2.5</POSY>
      <WIDTH>5</WIDTH>
      <ANGLE>90</ANGLE>
    </CtrlNode>
  </record>
  <record>
    <CtrlNode NAME="Wall_7">
      <POSX>0</POSX>
      <POSY>-5</POSY>
      <WIDTH>10</WIDTH>
      <ANGLE>90</ANGLE>
    </CtrlNode>
  </record>
  <record>
    <CtrlNode NAME="Wall_8">
      <POSX>5</POSX>
      <POSY>2.5</POSY>
      <WIDTH>15</WIDTH>
      <ANGLE>90</ANGLE>
    </CtrlNode>
  </record>
  <record>
    <CtrlNode NAME="Wall_9">
      <POSX>10</POSX>
      <POSY>0</POSY>
      <WIDTH>20</WIDTH>
      <ANGLE>90</ANGLE>
    </CtrlNode>
  </record>
</ZAVAVerev>
