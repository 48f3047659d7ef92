<?xml version="1.0" encoding="UTF-8"?>
<!-- records of every kind -->
<Arena>
  <record><wall name="Gate &amp; post &#xC7;"><posx>2,5</posx><POSY>-1.25</POSY><WIDTH>4</WIDTH><ANGLE>-45</ANGLE><ANGLE>90</ANGLE></wall></record>
  <record/>
  <!-- a comment is a record too -->
  <item><CtrlNode NAME="no values"/></item>
  <record><CtrlNode NAME="bad"><POSX>abc</POSX><WIDTH>1e2</WIDTH></CtrlNode></record>
</Arena>
