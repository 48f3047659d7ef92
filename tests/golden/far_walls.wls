<?xml version="1.0" encoding="iso-8859-1"?>
<ZAVAVerev>
  <record>
    <CtrlNode NAME="Far">
      <POSX>1e10</POSX>
      <POSY>0</POSY>
      <WIDTH>3</WIDTH>
      <ANGLE>0</ANGLE>
    </CtrlNode>
  </record>
  <record>
    <CtrlNode NAME="Below">
      <POSX>-1e300</POSX>
      <POSY>0</POSY>
      <WIDTH>3</WIDTH>
      <ANGLE>0</ANGLE>
    </CtrlNode>
  </record>
  <record>
    <CtrlNode NAME="Top">
      <POSX>0</POSX>
      <POSY>1e308</POSY>
      <WIDTH>3</WIDTH>
      <ANGLE>0</ANGLE>
    </CtrlNode>
  </record>
  <record>
    <CtrlNode NAME="Endless">
      <POSX>0</POSX>
      <POSY>0</POSY>
      <WIDTH>1e308</WIDTH>
      <ANGLE>0</ANGLE>
    </CtrlNode>
  </record>
  <record>
    <CtrlNode NAME="Gate">
      <POSX>0</POSX>
      <POSY>-5</POSY>
      <WIDTH>6</WIDTH>
      <ANGLE>0</ANGLE>
    </CtrlNode>
  </record>
</ZAVAVerev>
