<?xml version="1.0"?>
<!DOCTYPE a [<!ENTITY x "xx">]>
<ZAVAVerev><record><CtrlNode name="A&amp;&#xC7;&#0;"><posx>1,5</posx><WIDTH>2e1</WIDTH><WIDTH/></CtrlNode></record><!-- c --><![CDATA[x]]>text<record/></ZAVAVerev>
