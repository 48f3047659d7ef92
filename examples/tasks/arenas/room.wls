<?xml version="1.0" encoding="iso-8859-1"?>
<ZAVAVerev>
  <record>
    <CtrlNode NAME="North">
      <POSX>0</POSX>
      <POSY>-6</POSY>
      <WIDTH>12</WIDTH>
      <ANGLE>0</ANGLE>
    </CtrlNode>
  </record>
  <record>
    <CtrlNode NAME="South">
      <POSX>0</POSX>
      <POSY>6</POSY>
      <WIDTH>12</WIDTH>
      <ANGLE>0</ANGLE>
    </CtrlNode>
  </record>
  <record>
    <CtrlNode NAME="West">
      <POSX>-6</POSX>
      <POSY>0</POSY>
      <WIDTH>12</WIDTH>
      <ANGLE>90</ANGLE>
    </CtrlNode>
  </record>
  <record>
    <CtrlNode NAME="EastUpper">
      <POSX>6</POSX>
      <POSY>-4.25</POSY>
      <WIDTH>3.5</WIDTH>
      <ANGLE>90</ANGLE>
    </CtrlNode>
  </record>
  <record>
    <CtrlNode NAME="EastLower">
      <POSX>6</POSX>
      <POSY>4.25</POSY>
      <WIDTH>3.5</WIDTH>
      <ANGLE>90</ANGLE>
    </CtrlNode>
  </record>
</ZAVAVerev>
