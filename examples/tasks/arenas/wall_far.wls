<?xml version="1.0" encoding="iso-8859-1"?>
<ZAVAVerev>
  <record>
    <CtrlNode NAME="Wall">
      <POSX>0</POSX>
      <POSY>-11</POSY>
      <WIDTH>8</WIDTH>
      <ANGLE>0</ANGLE>
    </CtrlNode>
  </record>
</ZAVAVerev>
