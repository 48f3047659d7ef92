
ö<?xml version="1.0" encoding="iso-8859-1"?>
<ZAVAVerev>
  <record>
    <CtrlNode NAME="North">
      <POSX>0</POSX>
      <POSY>-15</POSY>
      <WIDTH>30</WIDTH>
      <ANGLE>0</ANGLE>
    </CtrlNode>
  </record>
  <record>
    <CtrlNode NAME="East">
      <POSX>15</POSX>
      <POSY>0</POSY>
      <WIDTH>30</WIDTH>
      <ANGLE>90</ANGLE>
    </CtrlNode>
  </record>
  <record>
    <CtrlNode NAME="South">
      <POSX>0</POSX>
      <POSY>15</POSY>
      <WIDTH>30</WIDTH>
      <ANGLE>0</ANGLE>
    </CtrlNode>
  </record>
  <record>
    <CtrlNode NAME="West">
      <POSX>-15</POSX>
      <POSY>0</POSY>
      <WIDTH>30</WIDTH>
      <ANGLE>90</ANGLE>
    </CtrlNode>
  </record>
</ZAVAVerev>
