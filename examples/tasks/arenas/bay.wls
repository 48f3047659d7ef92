<?xml version="1.0" encoding="iso-8859-1"?>
<ZAVAVerev>
  <record>
    <CtrlNode NAME="BayLeft">
      <POSX>-1.9</POSX>
      <POSY>-9</POSY>
      <WIDTH>4</WIDTH>
      <ANGLE>90</ANGLE>
    </CtrlNode>
  </record>
  <record>
    <CtrlNode NAME="BayRight">
      <POSX>1.9</POSX>
      <POSY>-9</POSY>
      <WIDTH>4</WIDTH>
      <ANGLE>90</ANGLE>
    </CtrlNode>
  </record>
  <record>
    <CtrlNode NAME="BayBack">
      <POSX>0</POSX>
      <POSY>-11</POSY>
      <WIDTH>3.8</WIDTH>
      <ANGLE>0</ANGLE>
    </CtrlNode>
  </record>
</ZAVAVerev>
