<?xml version="1.0" encoding="iso-8859-1"?>
<ZAVAVerev>
  <record>
    <CtrlNode NAME="Wall_1">
      <POSX>-2.5</POS