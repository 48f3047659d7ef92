<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Checker</name>
    <message>
        <source>The first program line must be the header 10 REM &quot;VIDIZAV&quot;: without it Run does nothing</source>
        <translation>Die erste Programmzeile muss die Kopfzeile 10 REM &quot;VIDIZAV&quot; sein: ohne sie tut Start gar nichts</translation>
    </message>
    <message>
        <source>This line comes before the header VIDIZAV, so Run does nothing: the header must be the first program line</source>
        <translation>Diese Zeile steht vor der Kopfzeile VIDIZAV, deshalb tut Start nichts: Die Kopfzeile muss die erste Programmzeile sein</translation>
    </message>
    <message>
        <source>This line is too short to be a program line, so it is skipped: write it like {0}</source>
        <translation>Diese Zeile ist zu kurz für eine Programmzeile und wird deshalb übersprungen: Schreib sie so: {0}</translation>
    </message>
    <message>
        <source>A program line has three parts, the number, REM and the statement in double quotes: write it like {0}</source>
        <translation>Eine Programmzeile hat drei Teile, die Nummer, REM und den Befehl in doppelten Anführungszeichen: Schreib sie so: {0}</translation>
    </message>
    <message>
        <source>This line has no line number, so it is skipped: put a free number in front, like {0}</source>
        <translation>Diese Zeile hat keine Zeilennummer und wird deshalb übersprungen: Schreib eine freie Nummer davor, zum Beispiel {0}</translation>
    </message>
    <message>
        <source>This line has no line number, so it is skipped, and no number is free between {0} and {1}: number the lines 10 apart, then give this one a number</source>
        <translation>Diese Zeile hat keine Zeilennummer und wird deshalb übersprungen, und zwischen {0} und {1} ist keine Nummer mehr frei: Nummeriere die Zeilen in Zehnerschritten und gib dann dieser Zeile eine Nummer</translation>
    </message>
    <message>
        <source>An invisible mark (a byte order mark) at the start of the file spoils this line: save the file without it</source>
        <translation>Ein unsichtbares Zeichen (eine Byte-Order-Mark) am Anfang der Datei verdirbt diese Zeile: Speichere die Datei ohne dieses Zeichen</translation>
    </message>
    <message>
        <source>Leave a blank between REM and the quote: {0}</source>
        <translation>Lass zwischen REM und dem Anführungszeichen ein Leerzeichen: {0}</translation>
    </message>
    <message>
        <source>The statement is missing: write it in double quotes after REM, like {0}</source>
        <translation>Der Befehl fehlt: Schreib ihn in doppelten Anführungszeichen hinter REM, zum Beispiel {0}</translation>
    </message>
    <message>
        <source>REM must be written in capitals: {0} → REM</source>
        <translation>REM muss in Großbuchstaben geschrieben werden: {0} → REM</translation>
    </message>
    <message>
        <source>REM is missing after the line number: write {0}</source>
        <translation>Hinter der Zeilennummer fehlt REM: Schreib {0}</translation>
    </message>
    <message>
        <source>Put the statement in double quotes &quot;, not single quotes &apos;: write {0}</source>
        <translation>Setz den Befehl in doppelte Anführungszeichen &quot;, nicht in einfache &apos;: Schreib {0}</translation>
    </message>
    <message>
        <source>{0} are curly quotes from a word processor, and the robot knows only straight quotes &quot;, so this line is skipped: write {1}</source>
        <translation>{0} sind geschwungene Anführungszeichen aus einem Textprogramm, der Roboter kennt aber nur gerade Anführungszeichen &quot;, deshalb wird diese Zeile übersprungen: Schreib {1}</translation>
    </message>
    <message>
        <source>Put the statement in double quotes: write {0}</source>
        <translation>Setz den Befehl in doppelte Anführungszeichen: Schreib {0}</translation>
    </message>
    <message>
        <source>The closing quote &quot; at the end of the statement is missing: write {0}</source>
        <translation>Das schließende Anführungszeichen &quot; am Ende des Befehls fehlt: Schreib {0}</translation>
    </message>
    <message>
        <source>There is no statement between the quotes</source>
        <translation>Zwischen den Anführungszeichen steht kein Befehl</translation>
    </message>
    <message>
        <source>This quote ends the statement too early: a statement cannot hold text in quotes</source>
        <translation>Dieses Anführungszeichen beendet den Befehl zu früh: In einem Befehl darf kein Text in Anführungszeichen stehen</translation>
    </message>
    <message>
        <source>Nothing may touch the closing quote: leave a blank before {0}, or start a comment with ;</source>
        <translation>Direkt am schließenden Anführungszeichen darf nichts kleben: Lass vor {0} ein Leerzeichen oder beginne einen Kommentar mit ;</translation>
    </message>
    <message>
        <source>The statement starts with REM, so the whole line is skipped: to make it run, write {0}; for a comment, start the line with ;</source>
        <translation>Der Befehl beginnt mit REM, deshalb wird die ganze Zeile übersprungen: Damit sie läuft, schreib {0}; für einen Kommentar beginne die Zeile mit ;</translation>
    </message>
    <message>
        <source>This line is skipped: write it like {0}</source>
        <translation>Diese Zeile wird übersprungen: Schreib sie so: {0}</translation>
    </message>
    <message>
        <source>Here is an invisible special space ({0}), and the robot does not count it as a blank: delete it and type an ordinary space</source>
        <translation>Hier steht ein unsichtbares besonderes Leerzeichen ({0}), und der Roboter zählt es nicht als Leerzeichen: Lösche es und tippe ein normales Leerzeichen</translation>
    </message>
    <message>
        <source>{0} is a dash, not a minus, and the robot does not know it: type the minus key - instead</source>
        <translation>{0} ist ein Gedankenstrich, kein Minus, und der Roboter kennt ihn nicht: Tippe stattdessen die Minustaste -</translation>
    </message>
    <message>
        <source>The robot does not know the character {0}: use the capital letters A to Z, digits and signs like + - * /</source>
        <translation>Der Roboter kennt das Zeichen {0} nicht: Nimm die Großbuchstaben A bis Z, Ziffern und Zeichen wie + - * /</translation>
    </message>
    <message>
        <source>A statement starts with a word like PRINT or FD: this line does nothing</source>
        <translation>Ein Befehl beginnt mit einem Wort wie PRINT oder FD: Diese Zeile tut nichts</translation>
    </message>
    <message>
        <source>{0} is not a statement, so this line does nothing</source>
        <translation>{0} ist kein Befehl, deshalb tut diese Zeile nichts</translation>
    </message>
    <message>
        <source>{0} is not a statement, so this line {1}</source>
        <translation>{0} ist kein Befehl, und diese Zeile {1}</translation>
    </message>
    <message>
        <source>The robot leaves out blanks and reads {0} as {1}, so this line {2}: write {3}</source>
        <translation>Der Roboter lässt Leerzeichen weg und liest {0} als {1}, und diese Zeile {2}: Schreib {3}</translation>
    </message>
    <message>
        <source>Keywords must be written in capitals: {0} → {1}</source>
        <translation>Schlüsselwörter werden in Großbuchstaben geschrieben: {0} → {1}</translation>
    </message>
    <message>
        <source>Functions must be written in capitals: {0} → {1}</source>
        <translation>Funktionen werden in Großbuchstaben geschrieben: {0} → {1}</translation>
    </message>
    <message>
        <source>Variables must be written in capitals: {0} → {1}</source>
        <translation>Variablen werden in Großbuchstaben geschrieben: {0} → {1}</translation>
    </message>
    <message>
        <source>{0} is not understood: words are written in capitals, and variables are single letters A to Z</source>
        <translation>{0} versteht der Roboter nicht: Wörter werden in Großbuchstaben geschrieben, und Variablen sind einzelne Buchstaben von A bis Z</translation>
    </message>
    <message>
        <source>The robot does not know the name {0}: a variable is one capital letter, A to Z</source>
        <translation>Der Roboter kennt den Namen {0} nicht: Eine Variable ist ein einzelner Großbuchstabe von A bis Z</translation>
    </message>
    <message>
        <source>Lines have numbers, not names, so the robot does not know {0}: write the number of the line, like {1}</source>
        <translation>Zeilen haben Nummern, keine Namen, deshalb kennt der Roboter {0} nicht: Schreib die Nummer der Zeile, zum Beispiel {1}</translation>
    </message>
    <message>
        <source>{0} cannot hold a number: a variable is one capital letter, like A = 5</source>
        <translation>{0} kann keine Zahl speichern: Eine Variable ist ein einzelner Großbuchstabe, zum Beispiel A = 5</translation>
    </message>
    <message>
        <source>Text in quotes does not work here: statements work only with numbers</source>
        <translation>Text in Anführungszeichen funktioniert hier nicht: Befehle rechnen nur mit Zahlen</translation>
    </message>
    <message>
        <source>{0} = needs a number after it: write it like {0} = 5</source>
        <translation>Hinter {0} = fehlt eine Zahl: Schreib es so: {0} = 5</translation>
    </message>
    <message>
        <source>{0} needs a number: write it like {1}</source>
        <translation>{0} braucht eine Zahl: Schreib es so: {1}</translation>
    </message>
    <message>
        <source>{0} needs two numbers with a comma between them: write it like {1}</source>
        <translation>{0} braucht zwei Zahlen mit einem Komma dazwischen: Schreib es so: {1}</translation>
    </message>
    <message>
        <source>FOR needs a variable A to Z after it: write it like FOR I = 1 TO 10</source>
        <translation>FOR braucht dahinter eine Variable von A bis Z: Schreib es so: FOR I = 1 TO 10</translation>
    </message>
    <message>
        <source>FOR needs = and a start value after its variable: write it like FOR I = 1 TO 10</source>
        <translation>FOR braucht hinter seiner Variablen = und einen Startwert: Schreib es so: FOR I = 1 TO 10</translation>
    </message>
    <message>
        <source>FOR needs TO and an end value: write it like FOR I = 1 TO 10</source>
        <translation>FOR braucht TO und einen Endwert: Schreib es so: FOR I = 1 TO 10</translation>
    </message>
    <message>
        <source>FOR always counts up by 1, so {0} is left out: take it away</source>
        <translation>FOR zählt immer um 1 hoch, deshalb wird {0} weggelassen: Nimm es weg</translation>
    </message>
    <message>
        <source>IF needs THEN and a line number: write it like {0}</source>
        <translation>IF braucht THEN und eine Zeilennummer: Schreib es so: {0}</translation>
    </message>
    <message>
        <source>IF needs a condition before THEN: write it like IF X &gt; 3 THEN 60</source>
        <translation>IF braucht vor THEN eine Bedingung: Schreib es so: IF X &gt; 3 THEN 60</translation>
    </message>
    <message>
        <source>THEN must be followed by a line number: {0}</source>
        <translation>Hinter THEN muss eine Zeilennummer stehen: {0}</translation>
    </message>
    <message>
        <source>There is no ELSE, so {0} is left out: put {1} on the next line</source>
        <translation>Es gibt kein ELSE, deshalb wird {0} weggelassen: Schreib {1} in die nächste Zeile</translation>
    </message>
    <message>
        <source>NEXT needs the letter of its loop: write it like NEXT I</source>
        <translation>NEXT braucht den Buchstaben seiner Schleife: Schreib es so: NEXT I</translation>
    </message>
    <message>
        <source>PLAY needs pairs of digits: write it like PLAY 1333538A</source>
        <translation>PLAY braucht Ziffernpaare: Schreib es so: PLAY 1333538A</translation>
    </message>
    <message>
        <source>{0} is not a note digit: PLAY takes 0 to 9 and A to F, so {0} counts as 0</source>
        <translation>{0} ist keine Notenziffer: PLAY nimmt 0 bis 9 und A bis F, deshalb zählt {0} als 0</translation>
    </message>
    <message>
        <source>PLAY plays pairs of digits, so the last digit {0} is left out: give it a partner</source>
        <translation>PLAY spielt Ziffernpaare, deshalb wird die letzte Ziffer {0} weggelassen: Gib ihr einen Partner</translation>
    </message>
    <message>
        <source>{0} takes nothing after it, so {1} is left out</source>
        <translation>Hinter {0} darf nichts stehen, deshalb wird {1} weggelassen</translation>
    </message>
    <message>
        <source>The robot does not know the sign {0}: write {1}</source>
        <translation>Der Roboter kennt das Zeichen {0} nicht: Schreib {1}</translation>
    </message>
    <message>
        <source>Something is missing after {0}: write a number or a name after it</source>
        <translation>Hinter {0} fehlt etwas: Schreib eine Zahl oder einen Namen dahinter</translation>
    </message>
    <message>
        <source>The robot does not understand {0} here and counts it as 0</source>
        <translation>Der Roboter versteht {0} hier nicht und rechnet dafür mit 0</translation>
    </message>
    <message>
        <source>{0} needs the number of its sensor, {1}: write it like {2}</source>
        <translation>{0} braucht die Nummer seines Sensors, {1}: Schreib es so: {2}</translation>
    </message>
    <message>
        <source>{0} needs brackets: without them the robot works out {1}. Write {2}</source>
        <translation>{0} braucht Klammern: Ohne sie rechnet der Roboter {1} aus. Schreib {2}</translation>
    </message>
    <message>
        <source>The robot takes {0} for the closing bracket: write ) here</source>
        <translation>Der Roboter hält {0} für die schließende Klammer: Schreib hier )</translation>
    </message>
    <message>
        <source>The robot does not understand {0} here, so it leaves out the rest of the statement</source>
        <translation>Der Roboter versteht {0} hier nicht und lässt deshalb den Rest des Befehls weg</translation>
    </message>
    <message>
        <source>A number starting with 0 is counted in eights (octal), with the digits 0 to 7 only, so {0} counts as {1}: write it without the 0 in front</source>
        <translation>Eine Zahl, die mit 0 anfängt, wird in Achtern gezählt (oktal), nur mit den Ziffern 0 bis 7, deshalb zählt {0} als {1}: Schreib sie ohne die 0 vorne</translation>
    </message>
    <message>
        <source>The robot knows only whole numbers, so {0} counts as {1}: write {2} or {3}</source>
        <translation>Der Roboter kennt nur ganze Zahlen, deshalb zählt {0} als {1}: Schreib {2} oder {3}</translation>
    </message>
    <message>
        <source>In {0} the letter O stands for a zero, and the robot does not read it as a number: write {1}</source>
        <translation>In {0} steht der Buchstabe O für eine Null, und der Roboter liest das nicht als Zahl: Schreib {1}</translation>
    </message>
    <message>
        <source>In {0} the x must be small to make a number in hexadecimal: write {1}</source>
        <translation>In {0} muss das x klein sein, damit die Zahl hexadezimal ist: Schreib {1}</translation>
    </message>
    <message>
        <source>A comment goes after the closing quote, so {0} is left out of the statement: write {1}</source>
        <translation>Ein Kommentar kommt hinter das schließende Anführungszeichen, deshalb wird {0} aus dem Befehl weggelassen: Schreib {1}</translation>
    </message>
    <message>
        <source>A line holds only one statement, so {0} is left out: put {1} on a line of its own</source>
        <translation>In einer Zeile steht nur ein Befehl, deshalb wird {0} weggelassen: Schreib {1} in eine eigene Zeile</translation>
    </message>
    <message>
        <source>The statement is longer than 128 characters, so the robot cuts off the rest: make it shorter</source>
        <translation>Der Befehl ist länger als 128 Zeichen, deshalb schneidet der Roboter den Rest ab: Mach ihn kürzer</translation>
    </message>
    <message>
        <source>This line is skipped, so it works as a comment: to make that plain, write it like {0}</source>
        <translation>Diese Zeile wird übersprungen und wirkt deshalb wie ein Kommentar: Damit man das sieht, schreib sie so: {0}</translation>
    </message>
    <message>
        <source>The ; does not switch this line off: it still runs. A ; starts a comment only after the statement</source>
        <translation>Das ; schaltet diese Zeile nicht ab: Sie läuft trotzdem. Ein ; beginnt einen Kommentar nur hinter dem Befehl</translation>
    </message>
    <message>
        <source>Only the statement in quotes runs, so {0} is left out: start a comment with ;</source>
        <translation>Nur der Befehl in Anführungszeichen läuft, deshalb wird {0} weggelassen: Beginne einen Kommentar mit ;</translation>
    </message>
    <message>
        <source>Line {0} is below 0, so the program never gets there: use numbers from 0 to 32767</source>
        <translation>Zeile {0} liegt unter 0, deshalb kommt das Programm nie dorthin: Nimm Nummern von 0 bis 32767</translation>
    </message>
    <message>
        <source>Line numbers go up to 32767: {0} counts as {1}, so after this line the program goes on at line {2}</source>
        <translation>Zeilennummern gehen bis 32767: {0} zählt als {1}, deshalb macht das Programm nach dieser Zeile bei Zeile {2} weiter</translation>
    </message>
    <message>
        <source>Line numbers go up to 32767: {0} counts as {1}, so the program ends after this line</source>
        <translation>Zeilennummern gehen bis 32767: {0} zählt als {1}, deshalb endet das Programm nach dieser Zeile</translation>
    </message>
    <message>
        <source>Line {0} is used twice: only the first one, on text line {1}, runs{2}</source>
        <translation>Zeile {0} gibt es zweimal: Nur die erste, in Textzeile {1}, läuft{2}</translation>
    </message>
    <message>
        <source>Line {0} comes after line {1} in the text, so the program never gets here: put the lines in order</source>
        <translation>Zeile {0} steht im Text hinter Zeile {1}, deshalb kommt das Programm nie hierher: Bring die Zeilen in die richtige Reihenfolge</translation>
    </message>
    <message>
        <source>Line {0} does not exist: the jump goes on at line {1}</source>
        <translation>Zeile {0} gibt es nicht: Der Sprung geht bei Zeile {1} weiter</translation>
    </message>
    <message>
        <source>Line {0} does not exist: the program ends here when it jumps</source>
        <translation>Zeile {0} gibt es nicht: Das Programm endet hier, wenn es springt</translation>
    </message>
    <message>
        <source>NEXT {0} has no FOR {0}, so it does not know where its loop starts: put a line like FOR {0} = 1 TO 10 before it</source>
        <translation>NEXT {0} hat kein FOR {0}, deshalb weiß es nicht, wo seine Schleife anfängt: Schreib davor eine Zeile wie FOR {0} = 1 TO 10</translation>
    </message>
    <message>
        <source>FOR {0} has no NEXT {0}, so the lines after it run only once: put NEXT {0} after the lines to repeat</source>
        <translation>FOR {0} hat kein NEXT {0}, deshalb laufen die Zeilen danach nur einmal: Schreib NEXT {0} hinter die Zeilen, die sich wiederholen sollen</translation>
    </message>
    <message>
        <source>This FOR {0} starts inside the loop of FOR {0} on line {1}, and both count with {0}, so the loops get mixed up: use another letter, like FOR {2}</source>
        <translation>Dieses FOR {0} beginnt in der Schleife von FOR {0} in Zeile {1}, und beide zählen mit {0}, deshalb kommen die Schleifen durcheinander: Nimm einen anderen Buchstaben, zum Beispiel FOR {2}</translation>
    </message>
    <message>
        <source>FOR counts up by 1 only, so from {0} to {1} the lines after it run just once: count up, like {2}</source>
        <translation>FOR zählt nur um 1 hoch, deshalb laufen die Zeilen danach von {0} bis {1} nur einmal: Zähl aufwärts, zum Beispiel {2}</translation>
    </message>
    <message>
        <source>{0} is one word: write it without the blank</source>
        <translation>{0} ist ein Wort: Schreib es ohne Leerzeichen</translation>
    </message>
    <message>
        <source>{0} is one sign: write it without the blank, or the robot reads two signs</source>
        <translation>{0} ist ein Zeichen: Schreib es ohne Leerzeichen, sonst liest der Roboter zwei Zeichen</translation>
    </message>
    <message>
        <source>The robot leaves out blanks and reads {0} as one number, {1}: take out the blank, or put a comma or a sign like + between the numbers</source>
        <translation>Der Roboter lässt Leerzeichen weg und liest {0} als eine Zahl, {1}: Nimm das Leerzeichen heraus oder setz ein Komma oder ein Zeichen wie + zwischen die Zahlen</translation>
    </message>
    <message>
        <source>The robot leaves out blanks and reads {0} as {1}, so this line {2}: to give {3} a number, write {4}</source>
        <translation>Der Roboter lässt Leerzeichen weg und liest {0} als {1}, und diese Zeile {2}: Um {3} eine Zahl zu geben, schreib {4}</translation>
    </message>
    <message>
        <source>A number starting with 0 is counted in eights (octal), so {0} counts as {1}: write {2} without the 0 in front</source>
        <translation>Eine Zahl, die mit 0 anfängt, wird in Achtern gezählt (oktal), deshalb zählt {0} als {1}: Schreib {2} ohne die 0 vorne</translation>
    </message>
    <message>
        <source>{0} is bigger than 32767, the biggest number the robot knows: it counts as {1}{2}</source>
        <translation>{0} ist größer als 32767, die größte Zahl, die der Roboter kennt: Sie zählt als {1}{2}</translation>
    </message>
    <message>
        <source>{0} {1} does nothing: {0} needs a number from {2} to 32767</source>
        <translation>{0} {1} tut nichts: {0} braucht eine Zahl von {2} bis 32767</translation>
    </message>
    <message>
        <source>{0} takes {1} to {2}, so {3} counts as {4}</source>
        <translation>{0} nimmt {1} bis {2}, deshalb zählt {3} als {4}</translation>
    </message>
    <message>
        <source>{0} takes {1} to {2}, and other numbers go round again from {1}, so {3} counts as {4}</source>
        <translation>{0} nimmt {1} bis {2}, und andere Zahlen fangen wieder bei {1} an, deshalb zählt {3} als {4}</translation>
    </message>
    <message>
        <source>There is no voice clip {0}, so nothing is heard: the clips are 0 to 93, 100 to 193 and 300 to 393</source>
        <translation>Es gibt keinen Sprachclip {0}, deshalb hört man nichts: Die Clips sind 0 bis 93, 100 bis 193 und 300 bis 393</translation>
    </message>
    <message>
        <source>{0} comes out bigger than 32767 or smaller than -32768, which the robot cannot count, so it gets {1} instead</source>
        <translation>{0} wird größer als 32767 oder kleiner als -32768, und so weit kann der Roboter nicht zählen, deshalb bekommt er stattdessen {1}</translation>
    </message>
    <message>
        <source>A division by zero gives 0: divide by another number</source>
        <translation>Eine Division durch null ergibt 0: Teile durch eine andere Zahl</translation>
    </message>
    <message>
        <source>{0} is a part of the real robot that this car does not have, so it always counts as {1}</source>
        <translation>{0} ist ein Teil des echten Roboters, den dieses Auto nicht hat, deshalb zählt es immer als {1}</translation>
    </message>
    <message>
        <source>{0} is 0 or {1}, never {2}, so this condition is never true: compare it with 0 or {1}</source>
        <translation>{0} ist 0 oder {1}, nie {2}, deshalb ist diese Bedingung nie wahr: Vergleiche mit 0 oder {1}</translation>
    </message>
    <message>
        <source>{0} is 0 or {1}, never {2}, so this condition is always true: compare it with 0 or {1}</source>
        <translation>{0} ist 0 oder {1}, nie {2}, deshalb ist diese Bedingung immer wahr: Vergleiche mit 0 oder {1}</translation>
    </message>
    <message>
        <source>AND and OR work before = &lt; and &gt;, so this does not mean what it looks like: put each comparison in brackets, like {0}</source>
        <translation>AND und OR werden vor = &lt; und &gt; ausgerechnet, deshalb bedeutet das nicht, wonach es aussieht: Setz jeden Vergleich in Klammern, zum Beispiel {0}</translation>
    </message>
    <message>
        <source>This ) has no ( before it: the robot leaves it out</source>
        <translation>Diese ) hat keine ( davor: Der Roboter lässt sie weg</translation>
    </message>
    <message>
        <source>The program runs on from line {0} into the subroutine at line {1}, so the subroutine runs once more: put an END before it, like {2}</source>
        <translation>Das Programm läuft von Zeile {0} weiter in das Unterprogramm bei Zeile {1}, deshalb läuft das Unterprogramm noch einmal: Schreib davor ein END, zum Beispiel {2}</translation>
    </message>
    <message>
        <source>The lines from line {0} on never come to a RETURN, so the program does not come back after this GOSUB: end the subroutine with RETURN</source>
        <translation>Die Zeilen ab Zeile {0} kommen nie zu einem RETURN, deshalb kommt das Programm nach diesem GOSUB nicht zurück: Beende das Unterprogramm mit RETURN</translation>
    </message>
    <message>
        <source>Nothing leads to line {0}: the line before it {1}, and no GOTO, GOSUB or THEN goes here, so it never runs</source>
        <translation>Nichts führt zu Zeile {0}: Die Zeile davor {1}, und kein GOTO, GOSUB oder THEN springt hierher, deshalb läuft sie nie</translation>
    </message>
    <message>
        <source>{0} is never given a number, so it is always 0: set it first, like {0} = 5</source>
        <translation>{0} bekommt nie eine Zahl und ist deshalb immer 0: Gib der Variablen vorher einen Wert, zum Beispiel {0} = 5</translation>
    </message>
    <message>
        <source>. Did you mean {0}?</source>
        <translation>. Meinst du {0}?</translation>
    </message>
    <message>
        <source>: start it with a word like FD, PRINT or GOTO</source>
        <translation>: Beginne mit einem Wort wie FD, PRINT oder GOTO</translation>
    </message>
    <message>
        <source>a no-break space</source>
        <translation>ein geschütztes Leerzeichen</translation>
    </message>
    <message>
        <source>a narrow no-break space</source>
        <translation>ein schmales geschütztes Leerzeichen</translation>
    </message>
    <message>
        <source>a zero-width space</source>
        <translation>ein Leerzeichen ohne Breite</translation>
    </message>
    <message>
        <source>a byte order mark</source>
        <translation>eine Byte-Order-Mark</translation>
    </message>
    <message>
        <source>a thin space</source>
        <translation>ein schmales Leerzeichen</translation>
    </message>
    <message>
        <source>a special space</source>
        <translation>ein besonderes Leerzeichen</translation>
    </message>
    <message>
        <source>{0} and {1}</source>
        <translation>{0} und {1}</translation>
    </message>
    <message>
        <source>write IF X &gt; 3 THEN 60</source>
        <translation>schreib IF X &gt; 3 THEN 60</translation>
    </message>
    <message>
        <source>put {0} on a line of its own and write that line&apos;s number after THEN</source>
        <translation>schreib {0} in eine eigene Zeile und die Nummer dieser Zeile hinter THEN</translation>
    </message>
    <message>
        <source>, which counts as {0}</source>
        <translation>, und das zählt als {0}</translation>
    </message>
    <message>
        <source>COLOR3 (left), COLOR4 (middle) or COLOR5 (right)</source>
        <translation>COLOR3 (links), COLOR4 (Mitte) oder COLOR5 (rechts)</translation>
    </message>
    <message>
        <source>JKX, or JK0 to JK5</source>
        <translation>JKX oder JK0 bis JK5</translation>
    </message>
    <message>
        <source>, which is always 0</source>
        <translation>, und das ist immer 0</translation>
    </message>
    <message>
        <source>, so this line does nothing</source>
        <translation>, deshalb tut diese Zeile nichts</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>beendet das Programm</translation>
    </message>
    <message>
        <source>jumps to another line</source>
        <translation>springt zu einer anderen Zeile</translation>
    </message>
    <message>
        <source>goes back after its GOSUB</source>
        <translation>geht zurück hinter sein GOSUB</translation>
    </message>
    <message>
        <source>goes on</source>
        <translation>geht weiter</translation>
    </message>
    <message>
        <source>: give this one a free number, like {0}</source>
        <translation>: Gib dieser Zeile eine freie Nummer, zum Beispiel {0}</translation>
    </message>
    <message>
        <source>the digit 0</source>
        <translation>die Ziffer 0</translation>
    </message>
    <message>
        <source>does nothing</source>
        <translation>tut nichts</translation>
    </message>
    <message>
        <source>drives the car backwards until it is told to stop</source>
        <translation>fährt das Auto rückwärts, bis es etwas anderes gesagt bekommt</translation>
    </message>
    <message>
        <source>drives the car backwards</source>
        <translation>fährt das Auto rückwärts</translation>
    </message>
    <message>
        <source>says the time</source>
        <translation>sagt die Uhrzeit</translation>
    </message>
    <message>
        <source>drives the car forwards until it is told to stop</source>
        <translation>fährt das Auto vorwärts, bis es etwas anderes gesagt bekommt</translation>
    </message>
    <message>
        <source>drives the car forwards</source>
        <translation>fährt das Auto vorwärts</translation>
    </message>
    <message>
        <source>starts a loop</source>
        <translation>beginnt eine Schleife</translation>
    </message>
    <message>
        <source>calls a subroutine</source>
        <translation>ruft ein Unterprogramm auf</translation>
    </message>
    <message>
        <source>jumps to another line when a condition holds</source>
        <translation>springt zu einer anderen Zeile, wenn eine Bedingung stimmt</translation>
    </message>
    <message>
        <source>changes the key of the tunes</source>
        <translation>ändert die Tonart der Melodien</translation>
    </message>
    <message>
        <source>switches the LEDs</source>
        <translation>schaltet die LEDs</translation>
    </message>
    <message>
        <source>turns the car left until it is told to stop</source>
        <translation>dreht das Auto nach links, bis es etwas anderes gesagt bekommt</translation>
    </message>
    <message>
        <source>turns the car left</source>
        <translation>dreht das Auto nach links</translation>
    </message>
    <message>
        <source>sets the speeds of the wheels</source>
        <translation>stellt die Geschwindigkeit der Räder ein</translation>
    </message>
    <message>
        <source>counts on a loop</source>
        <translation>zählt eine Schleife weiter</translation>
    </message>
    <message>
        <source>plays a tune</source>
        <translation>spielt eine Melodie</translation>
    </message>
    <message>
        <source>writes a number in the message pane</source>
        <translation>schreibt eine Zahl ins Nachrichtenfeld</translation>
    </message>
    <message>
        <source>lifts the pen</source>
        <translation>hebt den Stift</translation>
    </message>
    <message>
        <source>puts the pen down</source>
        <translation>setzt den Stift ab</translation>
    </message>
    <message>
        <source>turns the car right until it is told to stop</source>
        <translation>dreht das Auto nach rechts, bis es etwas anderes gesagt bekommt</translation>
    </message>
    <message>
        <source>turns the car right</source>
        <translation>dreht das Auto nach rechts</translation>
    </message>
    <message>
        <source>goes back to the line after the last GOSUB</source>
        <translation>geht zurück zur Zeile hinter dem letzten GOSUB</translation>
    </message>
    <message>
        <source>stops the car</source>
        <translation>hält das Auto an</translation>
    </message>
    <message>
        <source>sets the width of the pen</source>
        <translation>stellt die Breite des Stifts ein</translation>
    </message>
    <message>
        <source>sets the colour of the pen</source>
        <translation>stellt die Farbe des Stifts ein</translation>
    </message>
    <message>
        <source>fills the floor with a colour</source>
        <translation>füllt den Boden mit einer Farbe</translation>
    </message>
    <message>
        <source>puts the car somewhere else</source>
        <translation>setzt das Auto an eine andere Stelle</translation>
    </message>
    <message>
        <source>says a word</source>
        <translation>sagt ein Wort</translation>
    </message>
    <message>
        <source>waits</source>
        <translation>wartet</translation>
    </message>
    <message>
        <source>{0} is not a line number, so this line is skipped: write {1}</source>
        <translation>{0} ist keine Zeilennummer, deshalb wird diese Zeile übersprungen: Schreib {1}</translation>
    </message>
    <message>
        <source>This line is skipped, so it does not run: a program line is a free line number, REM and the statement in double quotes</source>
        <translation>Diese Zeile wird übersprungen und läuft deshalb nicht: Eine Programmzeile besteht aus einer freien Zeilennummer, REM und dem Befehl in doppelten Anführungszeichen</translation>
    </message>
    <message>
        <source>{0} in front of the line number makes the robot skip this line: write {1}</source>
        <translation>Wegen {0} vor der Zeilennummer überspringt der Roboter diese Zeile: Schreib {1}</translation>
    </message>
    <message>
        <source>This statement has no line number and no REM, so the robot skips it: write {0}</source>
        <translation>Dieser Befehl hat keine Zeilennummer und kein REM, deshalb überspringt der Roboter ihn: Schreib {0}</translation>
    </message>
    <message>
        <source>{0} starts a comment in other languages, but the robot reads it as part of the statement: put the comment after the closing quote with a ;, like {1}</source>
        <translation>In anderen Sprachen beginnt {0} einen Kommentar, aber der Roboter liest es als Teil des Befehls: Schreib den Kommentar mit einem ; hinter das schließende Anführungszeichen, zum Beispiel {1}</translation>
    </message>
    <message>
        <source>The robot leaves out the {0} at the end, and the line runs as meant: a statement needs no {0} after it</source>
        <translation>Der Roboter lässt das {0} am Ende weg, und die Zeile läuft, wie sie gemeint ist: Hinter einem Befehl braucht man kein {0}</translation>
    </message>
    <message>
        <source>This loop never ends: NEXT {0} counts on from 32767 to -32768, which is not past 32767, so it goes round again: write {1}</source>
        <translation>Diese Schleife endet nie: NEXT {0} zählt von 32767 weiter auf -32768, und das ist nicht über 32767, deshalb geht sie wieder von vorne los: Schreib {1}</translation>
    </message>
    <message>
        <source>After THEN comes the number of a line, so {0} is a comparison that gives -1 or 0, and a jump to line 0 ends the program: to set {1}, put {0} on a line of its own and write its number after THEN</source>
        <translation>Hinter THEN kommt die Nummer einer Zeile, deshalb ist {0} ein Vergleich, der -1 oder 0 ergibt, und ein Sprung zu Zeile 0 beendet das Programm: Um {1} zu setzen, schreib {0} in eine eigene Zeile und deren Nummer hinter THEN</translation>
    </message>
    <message>
        <source>The robot works out {0} from the right, as {1}{2}: to work it out from the left, {3}</source>
        <translation>Der Roboter rechnet {0} von rechts aus, also als {1}{2}: Um es von links auszurechnen, {3}</translation>
    </message>
    <message>
        <source>{0} is {1}, so this condition is never true{2}</source>
        <translation>{0} ist {1}, deshalb ist diese Bedingung nie wahr{2}</translation>
    </message>
    <message>
        <source>{0} is {1}, so this condition is always true{2}</source>
        <translation>{0} ist {1}, deshalb ist diese Bedingung immer wahr{2}</translation>
    </message>
    <message>
        <source>The program comes to this RETURN without a GOSUB, so there is nothing to go back to: it does nothing, and the program goes on with the next line. To end the program here, write END</source>
        <translation>Das Programm kommt ohne GOSUB zu diesem RETURN, also gibt es nichts, wohin es zurückgehen kann: Es tut nichts, und das Programm macht mit der nächsten Zeile weiter. Um das Programm hier zu beenden, schreib END</translation>
    </message>
    <message>
        <source>: to repeat lines, write {0} here and NEXT {1} after them</source>
        <translation>: Um Zeilen zu wiederholen, schreib hier {0} und NEXT {1} hinter die Zeilen</translation>
    </message>
    <message>
        <source>: to repeat lines while {0}, end them with IF {0} THEN and the number of the first of them</source>
        <translation>: Um Zeilen zu wiederholen, solange {0} gilt, beende sie mit IF {0} THEN und der Nummer der ersten von ihnen</translation>
    </message>
    <message>
        <source>: to repeat lines for ever, end them with GOTO and the number of the first of them</source>
        <translation>: Um Zeilen für immer zu wiederholen, beende sie mit GOTO und der Nummer der ersten von ihnen</translation>
    </message>
    <message>
        <source>GOTO and a line number</source>
        <translation>GOTO und eine Zeilennummer</translation>
    </message>
    <message>
        <source>a whole number like {0}</source>
        <translation>eine ganze Zahl wie {0}</translation>
    </message>
    <message>
        <source>write {0}</source>
        <translation>schreib {0}</translation>
    </message>
    <message>
        <source>, which gives {0}</source>
        <translation>, und das ergibt {0}</translation>
    </message>
    <message>
        <source>put brackets around what comes first</source>
        <translation>setz Klammern um das, was zuerst kommt</translation>
    </message>
    <message>
        <source>{0}, never 0</source>
        <translation>{0}, nie 0</translation>
    </message>
    <message>
        <source>: write {0}</source>
        <translation>: Schreib {0}</translation>
    </message>
    <message>
        <source>{0}, never {1}</source>
        <translation>{0}, nie {1}</translation>
    </message>
    <message>
        <source>sets a variable</source>
        <translation>setzt eine Variable</translation>
    </message>
    <message>
        <source>: write |. Write |, like </source>
        <translation>: Schreib |. Schreib |, zum Beispiel </translation>
    </message>
    <message>
        <source>always {0}</source>
        <translation>immer {0}</translation>
    </message>
    <message>
        <source>{0} to {1}</source>
        <translation>{0} bis {1}</translation>
    </message>
    <message>
        <source>{0} or {1}</source>
        <translation>{0} oder {1}</translation>
    </message>
    <message>
        <source>{0}, {1}</source>
        <translation>{0}, {1}</translation>
    </message>
    <message>
        <source>between {0} and {1}</source>
        <translation>zwischen {0} und {1}</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>- names standard input, which can be read once</source>
        <translation>- steht für die Standardeingabe, und die kann nur einmal gelesen werden</translation>
    </message>
    <message>
        <source>the programs; - reads one from standard input, named &lt;stdin&gt; in the findings</source>
        <translation>die Programme; - liest eines von der Standardeingabe, das in den Meldungen &lt;stdin&gt; heißt</translation>
    </message>
    <message>
        <source>cannot read {0}: it is a link that leads out of the folder {1}</source>
        <translation>{0} kann nicht gelesen werden: Es ist ein Link, der aus dem Ordner {1} hinausführt</translation>
    </message>
    <message>
        <source>{0}: no program to grade: no .txt file in it, and none named after a task in the folders inside it</source>
        <translation>{0}: kein Programm zum Bewerten: keine .txt-Datei darin und keine, die nach einer Aufgabe benannt ist, in den Ordnern darin</translation>
    </message>
    <message>
        <source>cannot read the folder: {0}</source>
        <translation>der Ordner kann nicht gelesen werden: {0}</translation>
    </message>
    <message>
        <source>no task of this lesson is called {0}</source>
        <translation>keine Aufgabe dieser Lektion heißt {0}</translation>
    </message>
    <message>
        <source>a second program for the task {0}; the first by name is graded</source>
        <translation>ein zweites Programm für die Aufgabe {0}; bewertet wird das erste nach dem Namen</translation>
    </message>
    <message>
        <source>{0}; its runs are left out</source>
        <translation>{0}; seine Läufe werden weggelassen</translation>
    </message>
    <message>
        <source>--at needs a time from 00:00 to 23:59, not &quot;{0}&quot;</source>
        <translation>--at braucht eine Uhrzeit von 00:00 bis 23:59, nicht &quot;{0}&quot;</translation>
    </message>
    <message>
        <source>the time to announce (default: the computer&apos;s clock)</source>
        <translation>die Uhrzeit, die angesagt wird (sonst die Uhr des Computers)</translation>
    </message>
    <message>
        <source>writes the announcement into FILE</source>
        <translation>schreibt die Ansage in die Datei FILE</translation>
    </message>
    <message>
        <source>cannot read standard input: {0}</source>
        <translation>die Standardeingabe kann nicht gelesen werden: {0}</translation>
    </message>
    <message>
        <source>cannot read standard input: it holds more than {0}</source>
        <translation>die Standardeingabe kann nicht gelesen werden: Sie enthält mehr als {0}</translation>
    </message>
    <message>
        <source>Runs a program on the simulated car without a window and prints what it writes to the message pane.</source>
        <translation>Lässt ein Programm ohne Fenster auf dem simulierten Auto laufen und gibt aus, was es ins Nachrichtenfeld schreibt.</translation>
    </message>
    <message>
        <source>Lists the walls of a wall file: name, X, Y, width and angle, separated by tabs.</source>
        <translation>Listet die Wände einer Wanddatei auf: Name, X, Y, Breite und Winkel, durch Tabulatoren getrennt.</translation>
    </message>
    <message>
        <source>Makes the byte image of a program that the robot receives.</source>
        <translation>Erzeugt das Byte-Abbild eines Programms, das der Roboter empfängt.</translation>
    </message>
    <message>
        <source>Sends a program to the robot over a serial port.</source>
        <translation>Schickt ein Programm über eine serielle Schnittstelle an den Roboter.</translation>
    </message>
    <message>
        <source>Prints the note string and the MIDI stream of a PLAY statement; --wav renders the melody.</source>
        <translation>Gibt die Notenfolge und den MIDI-Strom eines PLAY-Befehls aus; --wav erzeugt die Melodie als Klang.</translation>
    </message>
    <message>
        <source>Prints the voice clips of the talking clock.</source>
        <translation>Gibt die Sprachclips der sprechenden Uhr aus.</translation>
    </message>
    <message>
        <source>Recognises spoken commands in a recording and prints each phrase heard with its RECO code; exits 1 when it hears none.</source>
        <translation>Erkennt gesprochene Befehle in einer Aufnahme und gibt jeden gehörten Satz mit seinem RECO-Code aus; endet mit 1, wenn es keinen hört.</translation>
    </message>
    <message>
        <source>Points out the lines of programs that will not run as written, one line per finding: FILE:LINE:COLUMN: error or warning: message. Exits 1 when a program has an error, 2 when a file cannot be read.</source>
        <translation>Zeigt die Zeilen von Programmen, die nicht so laufen, wie sie geschrieben sind, eine Zeile pro Fund: DATEI:ZEILE:SPALTE: error oder warning: Meldung. Endet mit 1, wenn ein Programm einen Fehler hat, mit 2, wenn eine Datei nicht gelesen werden kann.</translation>
    </message>
    <message>
        <source>Grades programs against the tasks of a task file: each program runs under every task it is graded against, in every variant, and every goal is judged; a pupil&apos;s folder hands in a program per task, named after it. Exits 1 when a program did not solve a task or a pupil did not hand one in, 2 when a file cannot be read.</source>
        <translation>Bewertet Programme mit den Aufgaben einer Aufgabendatei: Jedes Programm läuft unter jeder Aufgabe, für die es bewertet wird, in jeder Variante, und jedes Ziel wird beurteilt; der Ordner eines Schülers oder einer Schülerin enthält ein Programm pro Aufgabe, benannt nach ihr. Endet mit 1, wenn ein Programm eine Aufgabe nicht gelöst hat oder etwas nicht abgegeben wurde, mit 2, wenn eine Datei nicht gelesen werden kann.</translation>
    </message>
    <message>
        <source>Works on task files.</source>
        <translation>Arbeitet mit Aufgabendateien.</translation>
    </message>
    <message>
        <source>Checks a task file: reads it, and runs each task&apos;s solution, which must solve every variant, and its wrong programs, which must not. Exits 1 when one does not, 2 when a file cannot be read.</source>
        <translation>Prüft eine Aufgabendatei: liest sie und lässt die Lösung jeder Aufgabe laufen, die jede Variante lösen muss, und ihre falschen Programme, die das nicht dürfen. Endet mit 1, wenn eines davon nicht stimmt, mit 2, wenn eine Datei nicht gelesen werden kann.</translation>
    </message>
    <message>
        <source>Varnock Simulation Robot simulates a small two-wheeled robot car that runs programs in VIDIZAV, a line-numbered BASIC. Without a command it opens the simulator&apos;s window, with the program FILE.txt when given. The commands work without a window or a display.</source>
        <translation>Varnock Simulation Robot simuliert ein kleines Roboterauto mit zwei Rädern, das Programme in VIDIZAV ausführt, einem BASIC mit Zeilennummern. Ohne Befehl öffnet es das Fenster des Simulators, mit dem Programm FILE.txt, wenn es angegeben ist. Die Befehle arbeiten ohne Fenster und ohne Bildschirm.</translation>
    </message>
    <message>
        <source>prints this help and exits</source>
        <translation>zeigt diese Hilfe und endet</translation>
    </message>
    <message>
        <source>prints the version and exits</source>
        <translation>zeigt die Version und endet</translation>
    </message>
    <message>
        <source>a program to open in the window</source>
        <translation>ein Programm, das im Fenster geöffnet wird</translation>
    </message>
    <message>
        <source>a task file to open in the window, with its first task</source>
        <translation>eine Aufgabendatei, die im Fenster geöffnet wird, mit ihrer ersten Aufgabe</translation>
    </message>
    <message>
        <source>Prints the help of a command, or of varnock-sim itself.</source>
        <translation>Zeigt die Hilfe zu einem Befehl oder zu varnock-sim selbst.</translation>
    </message>
    <message>
        <source>the command&apos;s words, such as run</source>
        <translation>die Wörter des Befehls, zum Beispiel run</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumente:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>Each command tells more with &quot;{0} help COMMAND&quot; or &quot;{0} {1}COMMAND --help&quot;.</source>
        <translation>Mehr zu jedem Befehl zeigt &quot;{0} help COMMAND&quot; oder &quot;{0} {1}COMMAND --help&quot;.</translation>
    </message>
    <message>
        <source>the serial port the robot is on, such as /dev/ttyUSB0</source>
        <translation>die serielle Schnittstelle, an der der Roboter hängt, zum Beispiel /dev/ttyUSB0</translation>
    </message>
    <message>
        <source>the program; - reads it from standard input</source>
        <translation>das Programm; - liest es von der Standardeingabe</translation>
    </message>
    <message>
        <source>; usage: {0}</source>
        <translation>; Aufruf: {0}</translation>
    </message>
    <message>
        <source>unknown option {0}</source>
        <translation>unbekannte Option {0}</translation>
    </message>
    <message>
        <source>unexpected argument {0}</source>
        <translation>unerwartetes Argument {0}</translation>
    </message>
    <message>
        <source>missing {0}</source>
        <translation>{0} fehlt</translation>
    </message>
    <message>
        <source>missing COMMAND</source>
        <translation>COMMAND fehlt</translation>
    </message>
    <message>
        <source>unknown command {0}</source>
        <translation>unbekannter Befehl {0}</translation>
    </message>
    <message>
        <source>{0} needs a value</source>
        <translation>{0} braucht einen Wert</translation>
    </message>
    <message>
        <source>cannot write the output: {0}</source>
        <translation>die Ausgabe kann nicht geschrieben werden: {0}</translation>
    </message>
    <message>
        <source>unknown command {0} (commands: {1}; or a program FILE.txt to open)</source>
        <translation>unbekannter Befehl {0} (Befehle: {1}; oder ein Programm FILE.txt zum Öffnen)</translation>
    </message>
    <message>
        <source>cannot write {0}: it would replace the input {1}</source>
        <translation>{0} kann nicht geschrieben werden: Es würde die Eingabe {1} ersetzen</translation>
    </message>
    <message>
        <source>{0}: no task &apos;{1}&apos;</source>
        <translation>{0}: keine Aufgabe &apos;{1}&apos;</translation>
    </message>
    <message>
        <source>the lesson&apos;s task file</source>
        <translation>die Aufgabendatei der Lektion</translation>
    </message>
    <message>
        <source>the pupils&apos; programs, or folders of them: a folder&apos;s .txt files are graded in the order of their names, and each folder inside it is a pupil whose files are named after the tasks they are handed in for</source>
        <translation>die Programme der Schülerinnen und Schüler oder Ordner mit ihnen: Die .txt-Dateien eines Ordners werden in der Reihenfolge ihrer Namen bewertet, und jeder Ordner darin gehört zu einer Person, deren Dateien nach den Aufgaben benannt sind, für die sie abgegeben werden</translation>
    </message>
    <message>
        <source>grades only the task with this id</source>
        <translation>bewertet nur die Aufgabe mit dieser ID</translation>
    </message>
    <message>
        <source>runs on N processes (default: one a core); the results do not depend on it</source>
        <translation>läuft in N Prozessen (sonst einer pro Kern); die Ergebnisse hängen nicht davon ab</translation>
    </message>
    <message>
        <source>writes the report into FILE; - writes it to standard output</source>
        <translation>schreibt den Bericht in die Datei FILE; - schreibt ihn auf die Standardausgabe</translation>
    </message>
    <message>
        <source>keeps each run&apos;s trace and arena picture in FOLDER</source>
        <translation>speichert von jedem Lauf die Spur und ein Bild der Arena im Ordner FOLDER</translation>
    </message>
    <message>
        <source>give either -o FILE or --hex</source>
        <translation>gib entweder -o FILE oder --hex an</translation>
    </message>
    <message>
        <source>writes the image into FILE; - writes it to standard output</source>
        <translation>schreibt das Abbild in die Datei FILE; - schreibt es auf die Standardausgabe</translation>
    </message>
    <message>
        <source>prints the image in hex, 16 bytes to a line</source>
        <translation>gibt das Abbild hexadezimal aus, 16 Bytes pro Zeile</translation>
    </message>
    <message>
        <source>the recording</source>
        <translation>die Aufnahme</translation>
    </message>
    <message>
        <source>the speech model&apos;s folder, holding en-us, cmudict-en-us.dict and en-us.lm.bin (default: those of package pocketsphinx-en-us)</source>
        <translation>der Ordner des Sprachmodells mit en-us, cmudict-en-us.dict und en-us.lm.bin (sonst die aus dem Paket pocketsphinx-en-us)</translation>
    </message>
    <message>
        <source>writes each utterance heard, with its scores, to stderr</source>
        <translation>schreibt jede gehörte Äußerung mit ihren Werten nach stderr</translation>
    </message>
    <message>
        <source>give either DIGITS or --string NOTES</source>
        <translation>gib entweder DIGITS oder --string NOTES an</translation>
    </message>
    <message>
        <source>--key goes with DIGITS, not with --string</source>
        <translation>--key gehört zu DIGITS, nicht zu --string</translation>
    </message>
    <message>
        <source>missing DIGITS</source>
        <translation>DIGITS fehlt</translation>
    </message>
    <message>
        <source>DIGITS needs at least one pair of digits, as after PLAY</source>
        <translation>DIGITS braucht mindestens ein Ziffernpaar, wie hinter PLAY</translation>
    </message>
    <message>
        <source>moves the notes K steps up the scale, as KEY K does (0 to 7, default 0)</source>
        <translation>schiebt die Noten um K Stufen die Tonleiter hinauf, wie KEY K (0 bis 7, sonst 0)</translation>
    </message>
    <message>
        <source>a note string, such as c#5,N60,I130, instead of DIGITS</source>
        <translation>eine Notenfolge, zum Beispiel c#5,N60,I130, statt DIGITS</translation>
    </message>
    <message>
        <source>renders the melody with the General MIDI soundfont into FILE</source>
        <translation>erzeugt die Melodie mit der General-MIDI-Soundfont in der Datei FILE</translation>
    </message>
    <message>
        <source>the hex digits after PLAY: a note and a length for each note</source>
        <translation>die Hexadezimalziffern hinter PLAY: eine Note und eine Länge für jede Note</translation>
    </message>
    <message>
        <source>needs a whole number from {0} to {1}, not &quot;{2}&quot;</source>
        <translation>braucht eine ganze Zahl von {0} bis {1}, nicht &quot;{2}&quot;</translation>
    </message>
    <message>
        <source>needs one of {0}, not &quot;{1}&quot;</source>
        <translation>braucht eines von {0}, nicht &quot;{1}&quot;</translation>
    </message>
    <message>
        <source>{0}: no task &apos;{1}&apos;; its tasks are {2}</source>
        <translation>{0}: keine Aufgabe &apos;{1}&apos;; ihre Aufgaben sind {2}</translation>
    </message>
    <message>
        <source>task &apos;{0}&apos; has no variant &apos;{1}&apos;: it has none</source>
        <translation>Aufgabe &apos;{0}&apos; hat keine Variante &apos;{1}&apos;: Sie hat gar keine</translation>
    </message>
    <message>
        <source>task &apos;{0}&apos; has no variant &apos;{1}&apos;; its variants are {2}</source>
        <translation>Aufgabe &apos;{0}&apos; hat keine Variante &apos;{1}&apos;; ihre Varianten sind {2}</translation>
    </message>
    <message>
        <source>no VIDIZAV header: nothing to run</source>
        <translation>keine Kopfzeile VIDIZAV: nichts zum Ausführen</translation>
    </message>
    <message>
        <source>stopped after {0} ticks: the program was still running</source>
        <translation>nach {0} Ticks angehalten: Das Programm lief noch</translation>
    </message>
    <message>
        <source>stops the run after N ticks of 0.01 s (default 100000)</source>
        <translation>hält den Lauf nach N Ticks von 0,01 s an (sonst 100000)</translation>
    </message>
    <message>
        <source>RANDOM draws the same numbers on every run with the same N; without it they differ from run to run</source>
        <translation>RANDOM zieht bei jedem Lauf mit demselben N dieselben Zahlen; ohne die Option sind sie bei jedem Lauf anders</translation>
    </message>
    <message>
        <source>writes each statement and each operation on the car to stderr: tick T: ...</source>
        <translation>schreibt jeden Befehl und jede Aktion des Autos nach stderr: tick T: ...</translation>
    </message>
    <message>
        <source>ends the output with one JSON line: ticks, running, vars, x, z, heading, wall, color, bright, jkx, leds, pen_down</source>
        <translation>beendet die Ausgabe mit einer JSON-Zeile: ticks, running, vars, x, z, heading, wall, color, bright, jkx, leds, pen_down</translation>
    </message>
    <message>
        <source>puts these walls in the arena</source>
        <translation>stellt diese Wände in die Arena</translation>
    </message>
    <message>
        <source>the floor picture</source>
        <translation>das Bodenbild</translation>
    </message>
    <message>
        <source>saves the floor with the pen&apos;s tracks when the run ends</source>
        <translation>speichert den Boden mit den Spuren des Stifts, wenn der Lauf endet</translation>
    </message>
    <message>
        <source>plays the sounds on the sound card and ticks in real time</source>
        <translation>spielt die Klänge über die Soundkarte und läuft in Echtzeit</translation>
    </message>
    <message>
        <source>runs in the place of a task, as grading does: its arena, start, seed, clock and spoken commands, on after END until the car is at rest</source>
        <translation>läuft am Platz einer Aufgabe, so wie beim Bewerten: mit ihrer Arena, ihrem Start, ihrem Zufallswert, ihrer Uhr und ihren gesprochenen Befehlen, nach END weiter, bis das Auto steht</translation>
    </message>
    <message>
        <source>the task of --task&apos;s file, by its id (default: the first)</source>
        <translation>die Aufgabe aus der Datei von --task, nach ihrer ID (sonst die erste)</translation>
    </message>
    <message>
        <source>the task&apos;s variant, by its name (default: the first)</source>
        <translation>die Variante der Aufgabe, nach ihrem Namen (sonst die erste)</translation>
    </message>
    <message>
        <source>the task file</source>
        <translation>die Aufgabendatei</translation>
    </message>
    <message>
        <source>the wall file</source>
        <translation>die Wanddatei</translation>
    </message>
    <message>
        <source>runs to tick T, after the program&apos;s end too, and ends the output with the --state line of that tick</source>
        <translation>läuft bis zum Tick T, auch über das Programmende hinaus, und beendet die Ausgabe mit der --state-Zeile dieses Ticks</translation>
    </message>
    <message>
        <source>the run is over after {0} ticks, before tick {1}</source>
        <translation>der Lauf ist nach {0} Ticks vorbei, vor Tick {1}</translation>
    </message>
    <message>
        <source>the clip {0} is unreadable</source>
        <translation>der Clip {0} lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>no command{0}</source>
        <translation>kein Befehl{0}</translation>
    </message>
    <message>
        <source>unexpected argument {0} with --version; usage: {1}</source>
        <translation>unerwartetes Argument {0} mit --version; Aufruf: {1}</translation>
    </message>
    <message>
        <source>cannot load the General MIDI soundfont (package timgm6mb-soundfont)</source>
        <translation>die General-MIDI-Soundfont lässt sich nicht laden (Paket timgm6mb-soundfont)</translation>
    </message>
    <message>
        <source>the melody is cut at 600 s</source>
        <translation>die Melodie wird bei 600 s abgeschnitten</translation>
    </message>
    <message>
        <source>Qt&apos;s platform {0} does not start</source>
        <translation>Qts Plattform {0} startet nicht</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>cannot reach the display {0}</source>
        <translation>der Bildschirm {0} ist nicht erreichbar</translation>
    </message>
    <message>
        <source>cannot open the window: {0}; the commands work without one (varnock-sim --help)</source>
        <translation>das Fenster lässt sich nicht öffnen: {0}; die Befehle funktionieren ohne Fenster (varnock-sim --help)</translation>
    </message>
    <message>
        <source>cannot open the task: {0}</source>
        <translation>die Aufgabe lässt sich nicht öffnen: {0}</translation>
    </message>
    <message>
        <source>cannot open {0}</source>
        <translation>{0} lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>{0}: solution {1}</source>
        <translation>{0}: Lösung {1}</translation>
    </message>
    <message>
        <source>{0} (margin {1}, none to spare)</source>
        <translation>{0} (Spielraum {1}, keine Reserve mehr)</translation>
    </message>
    <message>
        <source>{0} (margin {1})</source>
        <translation>{0} (Spielraum {1})</translation>
    </message>
    <message>
        <source>{0}: wrong {1}</source>
        <translation>{0}: falsches Programm {1}</translation>
    </message>
    <message>
        <source>fails as it should: {0}</source>
        <translation>scheitert, wie es soll: {0}</translation>
    </message>
    <message>
        <source>it solves the task</source>
        <translation>es löst die Aufgabe</translation>
    </message>
    <message>
        <source>task &apos;{0}&apos; has no solution, so nothing shows it can be solved: give solution = &quot;FILE.txt&quot;</source>
        <translation>Aufgabe &apos;{0}&apos; hat keine Lösung, also zeigt nichts, dass sie lösbar ist: Schreib solution = &quot;FILE.txt&quot;</translation>
    </message>
    <message>
        <source>a task file to show in the task editor</source>
        <translation>eine Aufgabendatei, die im Aufgabeneditor gezeigt wird</translation>
    </message>
    <message>
        <source>the task of --task&apos;s or --edit-task&apos;s file, by its id</source>
        <translation>die Aufgabe aus der Datei von --task oder --edit-task, nach ihrer ID</translation>
    </message>
    <message>
        <source>{0} opens a task in the window and takes no command</source>
        <translation>{0} öffnet eine Aufgabe im Fenster und nimmt keinen Befehl</translation>
    </message>
    <message>
        <source>--task-id names a task of --task&apos;s or --edit-task&apos;s file: give one of them</source>
        <translation>--task-id nennt eine Aufgabe aus der Datei von --task oder --edit-task: Gib eines von beiden an</translation>
    </message>
    <message>
        <source>checks only the task with this id</source>
        <translation>prüft nur die Aufgabe mit dieser ID</translation>
    </message>
    <message>
        <source>text (a line per goal and program) or json (all of it, with the margins, the room each goal leaves and the warnings of a task near an edge)</source>
        <translation>text (eine Zeile pro Ziel und Programm) oder json (alles, mit den Spielräumen, dem Raum, den jedes Ziel lässt, und den Warnungen zu einer Aufgabe nahe an einer Grenze)</translation>
    </message>
    <message>
        <source>usage:</source>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>[--task FILE] [--edit-task FILE] [--task-id ID] [FILE.txt], or varnock-sim COMMAND ...</source>
        <translation>[--task FILE] [--edit-task FILE] [--task-id ID] [FILE.txt], oder varnock-sim COMMAND ...</translation>
    </message>
    <message>
        <source>Prints a program on paper, into a PDF file: its lines with their numbers, each with what check finds in it.</source>
        <translation>Druckt ein Programm auf Papier, in eine PDF-Datei: seine Zeilen mit ihren Nummern, jede mit dem, was check darin findet.</translation>
    </message>
    <message>
        <source>Prints task sheets into a PDF file, a task a page: its title, text and goals, and a picture of the floor with its zones and starts.</source>
        <translation>Druckt Aufgabenblätter in eine PDF-Datei, eine Aufgabe pro Seite: ihr Titel, Text und ihre Ziele und ein Bild des Bodens mit seinen Zonen und Startplätzen.</translation>
    </message>
    <message>
        <source>writes the PDF into FILE; - writes it to standard output</source>
        <translation>schreibt das PDF in die Datei FILE; - schreibt es auf die Standardausgabe</translation>
    </message>
    <message>
        <source>prints only the sheet of the task with this id</source>
        <translation>druckt nur das Blatt der Aufgabe mit dieser ID</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>cannot write {0}: {1}</source>
        <translation>{0} kann nicht geschrieben werden: {1}</translation>
    </message>
    <message>
        <source>cannot read {0}: {1}</source>
        <translation>{0} kann nicht gelesen werden: {1}</translation>
    </message>
    <message>
        <source>cannot read {0}: it is a named pipe, not a file</source>
        <translation>{0} kann nicht gelesen werden: Es ist eine benannte Pipe, keine Datei</translation>
    </message>
    <message>
        <source>cannot read {0}: it is a device that waits for input, not a file</source>
        <translation>{0} kann nicht gelesen werden: Es ist ein Gerät, das auf Eingaben wartet, keine Datei</translation>
    </message>
    <message>
        <source>cannot read {0}: it holds more than {1}</source>
        <translation>{0} kann nicht gelesen werden: Es enthält mehr als {1}</translation>
    </message>
    <message>
        <source>cannot write {0}: the folder {1} does not exist</source>
        <translation>{0} kann nicht geschrieben werden: Den Ordner {1} gibt es nicht</translation>
    </message>
</context>
<context>
    <name>GoalField</name>
    <message>
        <source>Words for the pupil</source>
        <translation>Worte für die Schülerinnen und Schüler</translation>
    </message>
    <message>
        <source>Name (for a variant that changes it)</source>
        <translation>Name (für eine Variante, die es ändert)</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Checkpoints in order</source>
        <translation>Kontrollpunkte der Reihe nach</translation>
    </message>
    <message>
        <source>Stopped there (the program ended, the car at rest)</source>
        <translation>Dort angehalten (Programm zu Ende, Auto steht)</translation>
    </message>
    <message>
        <source>Heading (compass degrees)</source>
        <translation>Richtung (Kompassgrad)</translation>
    </message>
    <message>
        <source>Tolerance (degrees, or units off the line)</source>
        <translation>Toleranz (Grad, oder Einheiten neben der Linie)</translation>
    </message>
    <message>
        <source>Touches at most</source>
        <translation>Höchstens Berührungen</translation>
    </message>
    <message>
        <source>Touching with</source>
        <translation>Berührung mit</translation>
    </message>
    <message>
        <source>Walls that count (one a line; every wall when empty)</source>
        <translation>Wände, die zählen (eine pro Zeile; leer: alle Wände)</translation>
    </message>
    <message>
        <source>On a dark floor</source>
        <translation>Auf dunklem Boden</translation>
    </message>
    <message>
        <source>On colour (a COLOR code)</source>
        <translation>Auf Farbe (ein COLOR-Code)</translation>
    </message>
    <message>
        <source>For at least (% of the ticks)</source>
        <translation>Mindestens (% der Ticks)</translation>
    </message>
    <message>
        <source>The line to draw</source>
        <translation>Die Linie zum Zeichnen</translation>
    </message>
    <message>
        <source>Line covered at least (%)</source>
        <translation>Linie mindestens bedeckt (%)</translation>
    </message>
    <message>
        <source>Ink off the line at most (%)</source>
        <translation>Tinte neben der Linie höchstens (%)</translation>
    </message>
    <message>
        <source>Printed line</source>
        <translation>Geschriebene Zeile</translation>
    </message>
    <message>
        <source>A printed line contains</source>
        <translation>Eine geschriebene Zeile enthält</translation>
    </message>
    <message>
        <source>Never printed</source>
        <translation>Nie geschrieben</translation>
    </message>
    <message>
        <source>Printed lines in order (one a line)</source>
        <translation>Geschriebene Zeilen der Reihe nach (eine pro Zeile)</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Final value</source>
        <translation>Endwert</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>VOICEX clip</source>
        <translation>VOICEX-Clip</translation>
    </message>
    <message>
        <source>LEDs</source>
        <translation>LEDs</translation>
    </message>
    <message>
        <source>Ended within (ticks; the limit when empty)</source>
        <translation>Beendet innerhalb von (Ticks; leer: das Zeitlimit)</translation>
    </message>
    <message>
        <source>Judged</source>
        <translation>Beurteilt</translation>
    </message>
    <message>
        <source>Held for (ticks in a row)</source>
        <translation>Gehalten für (Ticks hintereinander)</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Hints when this goal fails (one a line, offered one by one)</source>
        <translation>Hinweise, wenn dieses Ziel verfehlt wird (einer pro Zeile, einer nach dem anderen angeboten)</translation>
    </message>
    <message>
        <source>Hidden from the pupil until the run is over</source>
        <translation>Bis zum Ende des Laufs vor den Schülerinnen und Schülern verborgen</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>## The VIDIZAV language in one page</source>
        <translation>## Die Sprache VIDIZAV auf einer Seite</translation>
    </message>
    <message>
        <source>A program is plain text, one program line per text line: a line number,
the word `REM`, and the statement in double quotes. The first line numbered
0 or more must be the header `VIDIZAV`. A text line that is no program line
is skipped, and so is a program line with a slip in it (`rem` in small
letters, a missing quote), without a word: `varnock-sim check FILE.txt` says
which lines and why.</source>
        <translation>Ein Programm ist einfacher Text, eine Programmzeile pro Textzeile: eine Zeilennummer,
das Wort `REM` und der Befehl in doppelten Anführungszeichen. Die erste Zeile mit einer Nummer
ab 0 muss die Kopfzeile `VIDIZAV` sein. Eine Textzeile, die keine Programmzeile ist,
wird übersprungen, und eine Programmzeile mit einem Fehler darin (`rem` in kleinen
Buchstaben, ein fehlendes Anführungszeichen) auch, ohne ein Wort: `varnock-sim check FILE.txt` sagt dir,
welche Zeilen es sind und warum.</translation>
    </message>
    <message>
        <source>A `;` outside the quotes separates the parts of a line, like a blank, so
after the statement it starts a comment. Lines of plain text, such as the
`;` lines of the examples, are skipped as comments. But a `;` in front of a
line number does not switch a program line off: `; 20 REM &quot;FD 50&quot;` still
runs.</source>
        <translation>Ein `;` außerhalb der Anführungszeichen trennt die Teile einer Zeile wie ein Leerzeichen, also
beginnt es hinter dem Befehl einen Kommentar. Zeilen mit einfachem Text, wie die
`;`-Zeilen der Beispiele, werden als Kommentare übersprungen. Aber ein `;` vor einer
Zeilennummer schaltet eine Programmzeile nicht ab: `; 20 REM &quot;FD 50&quot;` läuft
trotzdem.</translation>
    </message>
    <message>
        <source>One statement runs per tick (0.01 s). Lines are found by number: after a
statement the program goes on with the first line numbered one more or
higher, in the order the lines stand in the text. Numbers are whole numbers
from -32768 to 32767 and wrap around (32767 + 1 is -32768); variables are the
26 letters `A` to `Z`, all 0 when a run starts. True is -1, false 0; any
value other than 0 counts as true. A division by zero gives 0. Keywords,
functions and variables are written in capitals.</source>
        <translation>In jedem Tick (0,01 s) läuft ein Befehl. Zeilen werden über ihre Nummer gefunden: Nach einem
Befehl macht das Programm bei der ersten Zeile weiter, deren Nummer um eins größer oder
noch größer ist, in der Reihenfolge, in der die Zeilen im Text stehen. Zahlen sind ganze Zahlen
von -32768 bis 32767 und fangen danach von vorne an (32767 + 1 ist -32768); Variablen sind die
26 Buchstaben `A` bis `Z`, alle 0, wenn ein Lauf beginnt. Wahr ist -1, falsch 0; jeder
Wert außer 0 zählt als wahr. Eine Division durch null ergibt 0. Schlüsselwörter,
Funktionen und Variablen werden in Großbuchstaben geschrieben.</translation>
    </message>
    <message>
        <source>**Statements**</source>
        <translation>**Befehle**</translation>
    </message>
    <message>
        <source>| Statement | What it does |</source>
        <translation>| Befehl | Was er tut |</translation>
    </message>
    <message>
        <source>| `A = expr` | sets a variable |</source>
        <translation>| `A = expr` | setzt eine Variable |</translation>
    </message>
    <message>
        <source>| `PRINT expr` | writes `&gt; value &lt;` to the message pane |</source>
        <translation>| `PRINT expr` | schreibt `&gt; value &lt;` ins Nachrichtenfeld |</translation>
    </message>
    <message>
        <source>| `GOTO n`, `END` | jumps to line n; ends the program (so does `GOTO 0`) |</source>
        <translation>| `GOTO n`, `END` | springt zu Zeile n; beendet das Programm (das tut auch `GOTO 0`) |</translation>
    </message>
    <message>
        <source>| `IF cond THEN n` | jumps to line n when cond is not 0 (only a line number may follow THEN) |</source>
        <translation>| `IF cond THEN n` | springt zu Zeile n, wenn cond nicht 0 ist (hinter THEN darf nur eine Zeilennummer stehen) |</translation>
    </message>
    <message>
        <source>| `FOR v = a TO b` ... `NEXT v` | counts v from a up to b; the body runs at least once |</source>
        <translation>| `FOR v = a TO b` ... `NEXT v` | zählt v von a bis b hoch; der Inhalt läuft mindestens einmal |</translation>
    </message>
    <message>
        <source>| `GOSUB n`, `RETURN` | calls the subroutine at line n (up to 100 deep), returns after the GOSUB |</source>
        <translation>| `GOSUB n`, `RETURN` | ruft das Unterprogramm bei Zeile n auf (bis zu 100 tief), kehrt hinter das GOSUB zurück |</translation>
    </message>
    <message>
        <source>| `WAIT n` | waits n ticks |</source>
        <translation>| `WAIT n` | wartet n Ticks |</translation>
    </message>
    <message>
        <source>| `FD n`, `BK n`, `LT n`, `RT n` | drives forward, back, turns left or right for n ticks, then brakes |</source>
        <translation>| `FD n`, `BK n`, `LT n`, `RT n` | fährt vorwärts, rückwärts, dreht nach links oder rechts, n Ticks lang, und bremst dann |</translation>
    </message>
    <message>
        <source>| `FDX`, `BKX`, `LTX`, `RTX`, `STX` | drives or turns until told otherwise; STX brakes |</source>
        <translation>| `FDX`, `BKX`, `LTX`, `RTX`, `STX` | fährt oder dreht, bis etwas anderes gesagt wird; STX bremst |</translation>
    </message>
    <message>
        <source>| `MOTOR l, r` | sets the wheel speeds, -255 to 255 each |</source>
        <translation>| `MOTOR l, r` | stellt die Geschwindigkeit der Räder ein, jeweils -255 bis 255 |</translation>
    </message>
    <message>
        <source>| `SETXY x, y` | puts the car at floor pixel (x, y) from the centre, -256 to 256, y up |</source>
        <translation>| `SETXY x, y` | setzt das Auto auf das Bodenpixel (x, y) von der Mitte aus, -256 bis 256, y nach oben |</translation>
    </message>
    <message>
        <source>| `PD`, `PU` | pen down (the car draws its track), pen up |</source>
        <translation>| `PD`, `PU` | Stift ab (das Auto zeichnet seine Spur), Stift hoch |</translation>
    </message>
    <message>
        <source>| `SETPC c`, `SETW w`, `SETBG c` | pen colour 0 to 47, pen width, fills the floor with colour c |</source>
        <translation>| `SETPC c`, `SETW w`, `SETBG c` | Stiftfarbe 0 bis 47, Stiftbreite, füllt den Boden mit der Farbe c |</translation>
    </message>
    <message>
        <source>| `LED n` | the three LEDs from the low three bits of n; a 0 bit lights its LED |</source>
        <translation>| `LED n` | die drei LEDs aus den unteren drei Bits von n; ein 0-Bit lässt seine LED leuchten |</translation>
    </message>
    <message>
        <source>| `PLAY digits` | plays pairs of note and length digits (hexadecimal) and waits for the tune |</source>
        <translation>| `PLAY digits` | spielt Paare aus Noten- und Längenziffern (hexadezimal) und wartet, bis die Melodie zu Ende ist |</translation>
    </message>
    <message>
        <source>| `KEY k` | moves the tunes of PLAY k notes up the scale, 0 to 7 |</source>
        <translation>| `KEY k` | schiebt die Melodien von PLAY um k Töne die Tonleiter hinauf, 0 bis 7 |</translation>
    </message>
    <message>
        <source>| `VOICEX n` | says clip n: 0 to 93 (male voice), 100 to 193 (female), 300 to 393 (your WAV folder) |</source>
        <translation>| `VOICEX n` | sagt den Clip n: 0 bis 93 (Männerstimme), 100 bis 193 (Frauenstimme), 300 bis 393 (dein Ordner WAV) |</translation>
    </message>
    <message>
        <source>| `CLOCK` | says the time and waits until it has |</source>
        <translation>| `CLOCK` | sagt die Uhrzeit und wartet, bis sie fertig ist |</translation>
    </message>
    <message>
        <source>| `REM` | nothing |</source>
        <translation>| `REM` | nichts |</translation>
    </message>
    <message>
        <source>**Functions**</source>
        <translation>**Funktionen**</translation>
    </message>
    <message>
        <source>| Function | Value |</source>
        <translation>| Funktion | Wert |</translation>
    </message>
    <message>
        <source>| `JKX` | the sensor port: bit 0, 1, 2 are 1 while the left, front, right bumper touches nothing; bit 3, 4, 5 are 1 while the left, middle, right ground sensor sees a dark floor |</source>
        <translation>| `JKX` | der Sensoranschluss: Bit 0, 1, 2 sind 1, solange die linke, vordere, rechte Stoßstange nichts berührt; Bit 3, 4, 5 sind 1, solange der linke, mittlere, rechte Bodensensor einen dunklen Boden sieht |</translation>
    </message>
    <message>
        <source>| `JK0`, `JK1`, `JK2`, `JK3`, `JK4`, `JK5` | one bit of JKX: 0, or 1, 2, 4, 8, 16, 32 |</source>
        <translation>| `JK0`, `JK1`, `JK2`, `JK3`, `JK4`, `JK5` | ein Bit von JKX: 0 oder 1, 2, 4, 8, 16, 32 |</translation>
    </message>
    <message>
        <source>| `COLOR3`, `COLOR4`, `COLOR5` | colour class (0 black, 1 white, 2 to 73) under the left, middle, right ground sensor |</source>
        <translation>| `COLOR3`, `COLOR4`, `COLOR5` | Farbklasse (0 schwarz, 1 weiß, 2 bis 73) unter dem linken, mittleren, rechten Bodensensor |</translation>
    </message>
    <message>
        <source>| `COMPASS` | the car&apos;s heading in degrees, 0 up the screen, clockwise |</source>
        <translation>| `COMPASS` | die Richtung des Autos in Grad, 0 nach oben auf dem Bildschirm, im Uhrzeigersinn |</translation>
    </message>
    <message>
        <source>| `RANDOM(n)` | a random number from 0 to n - 1 |</source>
        <translation>| `RANDOM(n)` | eine Zufallszahl von 0 bis n - 1 |</translation>
    </message>
    <message>
        <source>| `SIN(x)`, `COS(x)` | 128 + 127 sin(x degrees), rounded: 1 to 255 |</source>
        <translation>| `SIN(x)`, `COS(x)` | 128 + 127 sin(x Grad), gerundet: 1 bis 255 |</translation>
    </message>
    <message>
        <source>| `HOUR`, `MINUTE`, `SECOND` | the computer&apos;s clock |</source>
        <translation>| `HOUR`, `MINUTE`, `SECOND` | die Uhr des Computers |</translation>
    </message>
    <message>
        <source>| `RECO` | the spoken command heard in the last second: 1 Hello, 2 Forward, 3 Back, 4 Left, 5 Right, 6 What song can you sing, 7 What time is it; else 0 |</source>
        <translation>| `RECO` | der gesprochene Befehl, der in der letzten Sekunde gehört wurde: 1 Hello, 2 Forward, 3 Back, 4 Left, 5 Right, 6 What song can you sing, 7 What time is it; sonst 0 |</translation>
    </message>
    <message>
        <source>| `0x1F`, `017` | numbers in hexadecimal (0x) and octal (a leading 0) |</source>
        <translation>| `0x1F`, `017` | Zahlen hexadezimal (0x) und oktal (eine 0 vorne) |</translation>
    </message>
    <message>
        <source>**Operators, from loosest to tightest.** Each level groups to the right, and
the order is unusual: `AND` and `OR` bind tighter than `*`, and all
comparisons are looser than `+`.</source>
        <translation>**Operatoren, von den lockersten bis zu den stärksten.** Jede Stufe fasst nach rechts zusammen, und
die Reihenfolge ist ungewöhnlich: `AND` und `OR` binden stärker als `*`, und alle
Vergleiche binden lockerer als `+`.</translation>
    </message>
    <message>
        <source>| Level | Operators |</source>
        <translation>| Stufe | Operatoren |</translation>
    </message>
    <message>
        <source>| 1 | `=`, `&lt;&gt;` |</source>
        <translation>| 1 | `=`, `&lt;&gt;` |</translation>
    </message>
    <message>
        <source>| 2 | `&lt;`, `&gt;` |</source>
        <translation>| 2 | `&lt;`, `&gt;` |</translation>
    </message>
    <message>
        <source>| 3 | `&gt;=`, `&lt;=` |</source>
        <translation>| 3 | `&gt;=`, `&lt;=` |</translation>
    </message>
    <message>
        <source>| 4 | `+`, `-` |</source>
        <translation>| 4 | `+`, `-` |</translation>
    </message>
    <message>
        <source>| 5 | `*`, `/` |</source>
        <translation>| 5 | `*`, `/` |</translation>
    </message>
    <message>
        <source>| 6 | `OR`, `AND` (bitwise) |</source>
        <translation>| 6 | `OR`, `AND` (bitweise) |</translation>
    </message>
    <message>
        <source>| 7 | `-x`, `NOT x` (bitwise) |</source>
        <translation>| 7 | `-x`, `NOT x` (bitweise) |</translation>
    </message>
    <message>
        <source>So `2 * 3 OR 4` is 14, `10 - 2 - 3` is 11, and `A = 1 AND B = 2` means
`A = ((1 AND B) = 2)`: write conditions with brackets, `(A = 1) AND (B = 2)`.
`NOT` flips every bit: `NOT 0` is -1, but `NOT 8` is -9, which is still true.</source>
        <translation>Also ist `2 * 3 OR 4` gleich 14, `10 - 2 - 3` ist 11, und `A = 1 AND B = 2` bedeutet
`A = ((1 AND B) = 2)`: Schreib Bedingungen mit Klammern, `(A = 1) AND (B = 2)`.
`NOT` dreht jedes Bit um: `NOT 0` ist -1, aber `NOT 8` ist -9, und das ist immer noch wahr.</translation>
    </message>
    <message>
        <source>More programs are in `examples/`; `square.txt` and `maze.txt` go with the
wall files of the same names (the &quot;Wall&quot; button, or `run --walls`).</source>
        <translation>Mehr Programme findest du in `examples/`; `square.txt` und `maze.txt` gehören zu den
Wanddateien mit denselben Namen (der Knopf &quot;Wand&quot; oder `run --walls`).</translation>
    </message>
    <message>
        <source>```
10 REM &quot;VIDIZAV&quot;          ; the header
20 REM &quot;FOR I = 1 TO 3&quot;
30 REM &quot;PRINT I * I&quot;      ; shows &gt; 1 &lt;, &gt; 4 &lt;, &gt; 9 &lt; in the message pane
40 REM &quot;NEXT I&quot;
50 REM &quot;END&quot;
```</source>
        <translation>```
10 REM &quot;VIDIZAV&quot;          ; die Kopfzeile
20 REM &quot;FOR I = 1 TO 3&quot;
30 REM &quot;PRINT I * I&quot;      ; zeigt &gt; 1 &lt;, &gt; 4 &lt;, &gt; 9 &lt; im Nachrichtenfeld
40 REM &quot;NEXT I&quot;
50 REM &quot;END&quot;
```</translation>
    </message>
    <message>
        <source>```
10 REM &quot;VIDIZAV&quot;
; Drives until the front bumper touches, then turns away.
20 REM &quot;FDX&quot;
30 REM &quot;IF JK1 THEN 30&quot;             ; JK1 is 2 while nothing touches the front
40 REM &quot;BK 30&quot;
50 REM &quot;RT 38&quot;                      ; a quarter turn
60 REM &quot;IF (COMPASS &gt; 80) AND (COMPASS &lt; 100) THEN 80&quot;
70 REM &quot;GOTO 20&quot;
80 REM &quot;PLAY 1333538A&quot;              ; C, E, G, then a long high C
90 REM &quot;END&quot;
```</source>
        <translation>```
10 REM &quot;VIDIZAV&quot;
; Fährt, bis die vordere Stoßstange etwas berührt, und dreht dann ab.
20 REM &quot;FDX&quot;
30 REM &quot;IF JK1 THEN 30&quot;             ; JK1 ist 2, solange vorne nichts berührt
40 REM &quot;BK 30&quot;
50 REM &quot;RT 38&quot;                      ; eine Vierteldrehung
60 REM &quot;IF (COMPASS &gt; 80) AND (COMPASS &lt; 100) THEN 80&quot;
70 REM &quot;GOTO 20&quot;
80 REM &quot;PLAY 1333538A&quot;              ; C, E, G, dann ein langes hohes C
90 REM &quot;END&quot;
```</translation>
    </message>
</context>
<context>
    <name>Paper</name>
    <message>
        <source>… {0} more lines</source>
        <translation>… noch {0} Zeilen</translation>
    </message>
    <message>
        <source>page {0}</source>
        <translation>Seite {0}</translation>
    </message>
    <message>
        <source>column {0}</source>
        <translation>Spalte {0}</translation>
    </message>
    <message>
        <source>The checker finds nothing to say.</source>
        <translation>Der Prüfer hat nichts zu bemerken.</translation>
    </message>
    <message>
        <source>The checker finds errors: {0}, warnings: {1}.</source>
        <translation>Der Prüfer findet Fehler: {0}, Warnungen: {1}.</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 Punkt</translation>
    </message>
    <message>
        <source>{0} points</source>
        <translation>{0} Punkte</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Ziele</translation>
    </message>
    <message>
        <source>Your program</source>
        <translation>Dein Programm</translation>
    </message>
    <message>
        <source>uses {0}</source>
        <translation>benutzt {0}</translation>
    </message>
    <message>
        <source>does not use {0}</source>
        <translation>benutzt {0} nicht</translation>
    </message>
    <message>
        <source>has at most {0} lines</source>
        <translation>hat höchstens {0} Zeilen</translation>
    </message>
</context>
<context>
    <name>Simulator</name>
    <message>
        <source>The car&apos;s physics went wrong; the car was put back at the start.</source>
        <translation>Bei der Physik des Autos ist etwas schiefgegangen; das Auto wurde an den Start zurückgesetzt.</translation>
    </message>
    <message>
        <source>Left out 1 wall that lies beyond {0} units or has a number that is not finite.</source>
        <translation>1 Wand wurde weggelassen, weil sie weiter als {0} Einheiten entfernt liegt oder eine Zahl hat, die nicht endlich ist.</translation>
    </message>
    <message>
        <source>Left out {0} walls that lie beyond {1} units or have numbers that are not finite.</source>
        <translation>{0} Wände wurden weggelassen, weil sie weiter als {1} Einheiten entfernt liegen oder Zahlen haben, die nicht endlich sind.</translation>
    </message>
    <message>
        <source>cannot load the picture {0}: {1}</source>
        <translation>das Bild {0} lässt sich nicht laden: {1}</translation>
    </message>
    <message>
        <source>cannot load the picture {0}: it is {1} x {2} pixels, more than {3} a side</source>
        <translation>das Bild {0} lässt sich nicht laden: Es hat {1} x {2} Pixel, mehr als {3} pro Seite</translation>
    </message>
    <message>
        <source>the picture {0} is empty</source>
        <translation>das Bild {0} ist leer</translation>
    </message>
    <message>
        <source>cannot write the picture {0}: {1}</source>
        <translation>das Bild {0} lässt sich nicht schreiben: {1}</translation>
    </message>
</context>
<context>
    <name>TaskForm</name>
    <message>
        <source>The title of the whole lesson</source>
        <translation>Der Titel der ganzen Lektion</translation>
    </message>
    <message>
        <source>The name reports and --task give this task</source>
        <translation>Der Name, den Berichte und --task dieser Aufgabe geben</translation>
    </message>
    <message>
        <source>The title the pupil sees</source>
        <translation>Der Titel, den die Schülerinnen und Schüler sehen</translation>
    </message>
    <message>
        <source>What the task asks of the pupil</source>
        <translation>Was die Aufgabe von den Schülerinnen und Schülern verlangt</translation>
    </message>
    <message>
        <source>The task&apos;s hints, one a line</source>
        <translation>Die Hinweise der Aufgabe, einer pro Zeile</translation>
    </message>
    <message>
        <source>How many runs fail before a hint</source>
        <translation>Wie viele Läufe scheitern, bevor ein Hinweis kommt</translation>
    </message>
    <message>
        <source>Whether the pupil may see the path</source>
        <translation>Ob die Schülerinnen und Schüler den Weg sehen dürfen</translation>
    </message>
    <message>
        <source>How long a run may last</source>
        <translation>Wie lange ein Lauf dauern darf</translation>
    </message>
    <message>
        <source>Where RANDOM&apos;s numbers start</source>
        <translation>Wo die Zahlen von RANDOM anfangen</translation>
    </message>
    <message>
        <source>Statements a program must not use</source>
        <translation>Befehle, die ein Programm nicht benutzen darf</translation>
    </message>
    <message>
        <source>Statements a program must use</source>
        <translation>Befehle, die ein Programm benutzen muss</translation>
    </message>
    <message>
        <source>How many lines a program may have</source>
        <translation>Wie viele Zeilen ein Programm haben darf</translation>
    </message>
    <message>
        <source>The task&apos;s wall file</source>
        <translation>Die Wanddatei der Aufgabe</translation>
    </message>
    <message>
        <source>The picture on the floor</source>
        <translation>Das Bild auf dem Boden</translation>
    </message>
    <message>
        <source>The program the check expects to pass</source>
        <translation>Das Programm, das die Prüfung bestehen soll</translation>
    </message>
    <message>
        <source>Programs the check expects to fail</source>
        <translation>Programme, die bei der Prüfung scheitern sollen</translation>
    </message>
</context>
<context>
    <name>Tasks</name>
    <message>
        <source>entered zone &apos;{0}&apos;</source>
        <translation>in die Zone &apos;{0}&apos; hineingefahren</translation>
    </message>
    <message>
        <source>kept {0} from zone &apos;{1}&apos;</source>
        <translation>{0} Abstand zur Zone &apos;{1}&apos; gehalten</translation>
    </message>
    <message>
        <source>keep out of zone &apos;{0}&apos;</source>
        <translation>bleib aus der Zone &apos;{0}&apos; draußen</translation>
    </message>
    <message>
        <source>checkpoints {0} of {1}</source>
        <translation>Kontrollpunkte {0} von {1}</translation>
    </message>
    <message>
        <source>{0} of {1} checkpoints in order</source>
        <translation>{0} von {1} Kontrollpunkten der Reihe nach</translation>
    </message>
    <message>
        <source>{0}, next &apos;{1}&apos;</source>
        <translation>{0}, als Nächstes &apos;{1}&apos;</translation>
    </message>
    <message>
        <source>{0}, {1} from it at the closest</source>
        <translation>{0}, am nächsten {1} davon entfernt</translation>
    </message>
    <message>
        <source>pass {0} in order</source>
        <translation>fahr der Reihe nach durch {0}</translation>
    </message>
    <message>
        <source>ink on the line {0}%</source>
        <translation>Tinte auf der Linie {0} %</translation>
    </message>
    <message>
        <source>ink covers {0}% of the line (at least {1}%), {2}% of the ink lies off it (at most {3}%)</source>
        <translation>die Tinte bedeckt {0} % der Linie (mindestens {1} %), {2} % der Tinte liegen daneben (höchstens {3} %)</translation>
    </message>
    <message>
        <source>draw the line</source>
        <translation>zeichne die Linie</translation>
    </message>
    <message>
        <source>ended after {0}</source>
        <translation>endete nach {0}</translation>
    </message>
    <message>
        <source>{0} of {1}</source>
        <translation>{0} von {1}</translation>
    </message>
    <message>
        <source>still running after {0} ticks</source>
        <translation>läuft nach {0} Ticks noch</translation>
    </message>
    <message>
        <source>ended after {0} ticks (at most {1})</source>
        <translation>endete nach {0} Ticks (höchstens {1})</translation>
    </message>
    <message>
        <source>end the program in time</source>
        <translation>beende das Programm rechtzeitig</translation>
    </message>
    <message>
        <source>colour {0}</source>
        <translation>Farbe {0}</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>{0}% of ticks on {1} (at least {2}%)</source>
        <translation>{0} % der Ticks auf {1} (mindestens {2} %)</translation>
    </message>
    <message>
        <source>keep the middle sensor on {0} for {1}% of the time</source>
        <translation>halte den mittleren Sensor {1} % der Zeit auf {0}</translation>
    </message>
    <message>
        <source>heading {0} off {1} (at most {2})</source>
        <translation>Richtung weicht {0} von {1} ab (höchstens {2})</translation>
    </message>
    <message>
        <source>{0} off at its closest</source>
        <translation>am besten {0} daneben</translation>
    </message>
    <message>
        <source>face {0} degrees</source>
        <translation>schau in Richtung {0} Grad</translation>
    </message>
    <message>
        <source>LEDs {0}</source>
        <translation>LEDs {0}</translation>
    </message>
    <message>
        <source>{0} outside zone &apos;{1}&apos;</source>
        <translation>{0} außerhalb der Zone &apos;{1}&apos;</translation>
    </message>
    <message>
        <source>set the LEDs</source>
        <translation>stell die LEDs ein</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>{0}, ... ({1} lines)</source>
        <translation>{0}, ... ({1} Zeilen)</translation>
    </message>
    <message>
        <source>printed {0} of {1}</source>
        <translation>{0} von {1} geschrieben</translation>
    </message>
    <message>
        <source>printed it</source>
        <translation>geschrieben</translation>
    </message>
    <message>
        <source>a line containing &apos;{0}&apos;</source>
        <translation>eine Zeile mit &apos;{0}&apos;</translation>
    </message>
    <message>
        <source>the line &apos;{0}&apos;</source>
        <translation>die Zeile &apos;{0}&apos;</translation>
    </message>
    <message>
        <source>never printed {0}</source>
        <translation>nie geschrieben: {0}</translation>
    </message>
    <message>
        <source>printed {0}</source>
        <translation>geschrieben: {0}</translation>
    </message>
    <message>
        <source>never printed {0}; printed {1}</source>
        <translation>nie geschrieben: {0}; geschrieben: {1}</translation>
    </message>
    <message>
        <source>{0} instead of {1}</source>
        <translation>{0} statt {1}</translation>
    </message>
    <message>
        <source>print {0}, in order</source>
        <translation>schreib {0}, in dieser Reihenfolge</translation>
    </message>
    <message>
        <source>never print a line containing &apos;{0}&apos;</source>
        <translation>schreib nie eine Zeile mit &apos;{0}&apos;</translation>
    </message>
    <message>
        <source>never print &apos;{0}&apos;</source>
        <translation>schreib nie &apos;{0}&apos;</translation>
    </message>
    <message>
        <source>print a line containing &apos;{0}&apos;</source>
        <translation>schreib eine Zeile mit &apos;{0}&apos;</translation>
    </message>
    <message>
        <source>print &apos;{0}&apos;</source>
        <translation>schreib &apos;{0}&apos;</translation>
    </message>
    <message>
        <source>ahead of the car</source>
        <translation>vor dem Auto</translation>
    </message>
    <message>
        <source>behind the car</source>
        <translation>hinter dem Auto</translation>
    </message>
    <message>
        <source>to the car&apos;s right</source>
        <translation>rechts vom Auto</translation>
    </message>
    <message>
        <source>to the car&apos;s left</source>
        <translation>links vom Auto</translation>
    </message>
    <message>
        <source>inside zone &apos;{0}&apos; ({1} from its edge)</source>
        <translation>in der Zone &apos;{0}&apos; ({1} vom Rand)</translation>
    </message>
    <message>
        <source>{0} from zone &apos;{1}&apos;, {2}</source>
        <translation>{0} von der Zone &apos;{1}&apos; entfernt, {2}</translation>
    </message>
    <message>
        <source>after being inside it</source>
        <translation>nachdem es drin war</translation>
    </message>
    <message>
        <source>{0} at its closest</source>
        <translation>am nächsten {0}</translation>
    </message>
    <message>
        <source>stop in zone &apos;{0}&apos;</source>
        <translation>halte in der Zone &apos;{0}&apos; an</translation>
    </message>
    <message>
        <source>reach zone &apos;{0}&apos;</source>
        <translation>erreiche die Zone &apos;{0}&apos;</translation>
    </message>
    <message>
        <source>heard {0}</source>
        <translation>gehört: {0}</translation>
    </message>
    <message>
        <source>heard {0} in zone &apos;{1}&apos;</source>
        <translation>gehört: {0} in der Zone &apos;{1}&apos;</translation>
    </message>
    <message>
        <source>heard no {0}</source>
        <translation>kein {0} gehört</translation>
    </message>
    <message>
        <source>heard {0} only outside zone &apos;{1}&apos;</source>
        <translation>{0} nur außerhalb der Zone &apos;{1}&apos; gehört</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>make a sound</source>
        <translation>mach einen Ton</translation>
    </message>
    <message>
        <source>make a sound in zone &apos;{0}&apos;</source>
        <translation>mach einen Ton in der Zone &apos;{0}&apos;</translation>
    </message>
    <message>
        <source>never measured</source>
        <translation>nie gemessen</translation>
    </message>
    <message>
        <source>{0} for fewer than {1} ticks in a row: {2} at most</source>
        <translation>{0}, aber kürzer als {1} Ticks hintereinander: höchstens {2}</translation>
    </message>
    <message>
        <source>at best {0}</source>
        <translation>bestenfalls {0}</translation>
    </message>
    <message>
        <source>{0}, but the car had not stopped</source>
        <translation>{0}, aber das Auto stand noch nicht</translation>
    </message>
    <message>
        <source>{0} = {1} (wanted {2})</source>
        <translation>{0} = {1} (sollte {2} sein)</translation>
    </message>
    <message>
        <source>{0} ends as {1}</source>
        <translation>{0} endet mit {1}</translation>
    </message>
    <message>
        <source>{0} touch (at most {1})</source>
        <translation>{0} Berührung (höchstens {1})</translation>
    </message>
    <message>
        <source>{0} touches (at most {1})</source>
        <translation>{0} Berührungen (höchstens {1})</translation>
    </message>
    <message>
        <source>touch no wall</source>
        <translation>berühr keine Wand</translation>
    </message>
    <message>
        <source>touch walls at most {0} times</source>
        <translation>berühr Wände höchstens {0}-mal</translation>
    </message>
    <message>
        <source>the run failed: its grading process {0}</source>
        <translation>der Lauf ist gescheitert: Sein Bewertungsprozess {0}</translation>
    </message>
    <message>
        <source>variant &apos;{0}&apos;: {1}</source>
        <translation>Variante &apos;{0}&apos;: {1}</translation>
    </message>
    <message>
        <source>{0} is written with {1}: name {1}</source>
        <translation>{0} wird mit {1} geschrieben: Nenne {1}</translation>
    </message>
    <message>
        <source>a rule names a statement ({0}), a function or sensor ({1}) or an operator ({2})</source>
        <translation>eine Regel nennt einen Befehl ({0}), eine Funktion oder einen Sensor ({1}) oder einen Operator ({2})</translation>
    </message>
    <message>
        <source>line {0} uses {1}, which this task forbids</source>
        <translation>Zeile {0} benutzt {1}, und das verbietet diese Aufgabe</translation>
    </message>
    <message>
        <source>the program must use {0}</source>
        <translation>das Programm muss {0} benutzen</translation>
    </message>
    <message>
        <source>the program has {0} lines, at most {1} allowed</source>
        <translation>das Programm hat {0} Zeilen, erlaubt sind höchstens {1}</translation>
    </message>
    <message>
        <source>check finds an error at text line {0}:{1}: {2}</source>
        <translation>check findet einen Fehler in Textzeile {0}:{1}: {2}</translation>
    </message>
    <message>
        <source>no VIDIZAV header: the program did not run</source>
        <translation>keine Kopfzeile VIDIZAV: Das Programm ist nicht gelaufen</translation>
    </message>
    <message>
        <source>{0} unit</source>
        <translation>{0} Einheit</translation>
    </message>
    <message>
        <source>{0} units</source>
        <translation>{0} Einheiten</translation>
    </message>
    <message>
        <source>{0} degree</source>
        <translation>{0} Grad</translation>
    </message>
    <message>
        <source>{0} degrees</source>
        <translation>{0} Grad</translation>
    </message>
    <message>
        <source>{0} s</source>
        <translation>{0} s</translation>
    </message>
    <message>
        <source>at {0} s (tick {1})</source>
        <translation>bei {0} s (Tick {1})</translation>
    </message>
    <message>
        <source>{0} {1}</source>
        <translation>{0} {1}</translation>
    </message>
    <message>
        <source>line {0}</source>
        <translation>Zeile {0}</translation>
    </message>
    <message>
        <source>{0}; {1} was running {2}</source>
        <translation>{0}; {1} lief gerade {2}</translation>
    </message>
    <message>
        <source>was killed at its job&apos;s limit of {0} s of processor time</source>
        <translation>wurde beendet, weil er die erlaubten {0} s Rechenzeit verbraucht hat</translation>
    </message>
    <message>
        <source>was killed after using no processor time for {0} s (stopped, or waiting for what never came)</source>
        <translation>wurde beendet, nachdem er {0} s keine Rechenzeit gebraucht hat (angehalten, oder er wartete auf etwas, das nie kam)</translation>
    </message>
    <message>
        <source>was killed by signal {0} ({1})</source>
        <translation>wurde durch Signal {0} beendet ({1})</translation>
    </message>
    <message>
        <source>ended with status {0}</source>
        <translation>endete mit Status {0}</translation>
    </message>
    <message>
        <source>stopped in the middle</source>
        <translation>hörte mittendrin auf</translation>
    </message>
    <message>
        <source>died before it started</source>
        <translation>starb, bevor er anfing</translation>
    </message>
    <message>
        <source>{0}.hints gives {1} hints and hints {2}: give each hint in every language, in the same order</source>
        <translation>{0}.hints gibt {1} Hinweise und hints {2}: Gib jeden Hinweis in jeder Sprache an, in derselben Reihenfolge</translation>
    </message>
    <message>
        <source>this goal needs {0}</source>
        <translation>dieses Ziel braucht {0}</translation>
    </message>
    <message>
        <source>zone must name a zone</source>
        <translation>zone muss eine Zone nennen</translation>
    </message>
    <message>
        <source>zones must name the zones to pass, in order</source>
        <translation>zones muss die Zonen nennen, durch die gefahren wird, der Reihe nach</translation>
    </message>
    <message>
        <source>path lists at most {0} points</source>
        <translation>path nennt höchstens {0} Punkte</translation>
    </message>
    <message>
        <source>path lists points [x, y]</source>
        <translation>path nennt Punkte [x, y]</translation>
    </message>
    <message>
        <source>path = [[x, y], [x, y], ...] of two points or more</source>
        <translation>path = [[x, y], [x, y], ...] mit zwei Punkten oder mehr</translation>
    </message>
    <message>
        <source>color = CODE or dark = true</source>
        <translation>color = CODE oder dark = true</translation>
    </message>
    <message>
        <source>give dark = true or color = CODE, not both</source>
        <translation>gib dark = true oder color = CODE an, nicht beides</translation>
    </message>
    <message>
        <source>leds lists LED0, LED1 and LED2: 1 lit, 0 dark, -1 either</source>
        <translation>leds nennt LED0, LED1 und LED2: 1 leuchtet, 0 dunkel, -1 egal</translation>
    </message>
    <message>
        <source>a print goal needs line = &quot;...&quot; or contains = &quot;...&quot;</source>
        <translation>ein print-Ziel braucht line = &quot;...&quot; oder contains = &quot;...&quot;</translation>
    </message>
    <message>
        <source>give {0} or {1}, not both</source>
        <translation>gib {0} oder {1} an, nicht beides</translation>
    </message>
    <message>
        <source>never goes with line or contains: lines = [] is a program that prints nothing</source>
        <translation>never passt nicht zu line oder contains: lines = [] ist ein Programm, das nichts schreibt</translation>
    </message>
    <message>
        <source>{0} to {1}</source>
        <translation>{0} bis {1}</translation>
    </message>
    <message>
        <source>{0} or {1}</source>
        <translation>{0} oder {1}</translation>
    </message>
    <message>
        <source>{0}, {1}</source>
        <translation>{0}, {1}</translation>
    </message>
    <message>
        <source>voice must be a clip VOICEX says: {0}</source>
        <translation>voice muss ein Clip sein, den VOICEX sagt: {0}</translation>
    </message>
    <message>
        <source>voice names a clip of VOICEX: write sound = &quot;voice&quot; with it</source>
        <translation>voice nennt einen Clip von VOICEX: schreib sound = &quot;voice&quot; dazu</translation>
    </message>
    <message>
        <source>sound must be &quot;any&quot;, &quot;play&quot;, &quot;voice&quot; or &quot;clock&quot;</source>
        <translation>sound muss &quot;any&quot;, &quot;play&quot;, &quot;voice&quot; oder &quot;clock&quot; sein</translation>
    </message>
    <message>
        <source>variable must be one capital letter A to Z</source>
        <translation>variable muss ein Großbuchstabe von A bis Z sein</translation>
    </message>
    <message>
        <source>by must be &quot;any&quot;, &quot;bumpers&quot; or &quot;chassis&quot;</source>
        <translation>by muss &quot;any&quot;, &quot;bumpers&quot; oder &quot;chassis&quot; sein</translation>
    </message>
    <message>
        <source>the task</source>
        <translation>die Aufgabe</translation>
    </message>
    <message>
        <source>variant &apos;{0}&apos;</source>
        <translation>Variante &apos;{0}&apos;</translation>
    </message>
    <message>
        <source>this goal counts touches of walls, but {0} has no wall file: give walls = &quot;FILE.wls&quot;</source>
        <translation>dieses Ziel zählt Berührungen von Wänden, aber {0} hat keine Wanddatei: gib walls = &quot;FILE.wls&quot; an</translation>
    </message>
    <message>
        <source>no wall &apos;{0}&apos; in {1}{3}</source>
        <translation>keine Wand &apos;{0}&apos; in {1}{3}</translation>
    </message>
    <message>
        <source>no wall &apos;{0}&apos; in {1} of {2}{3}</source>
        <translation>keine Wand &apos;{0}&apos; in {1} von {2}{3}</translation>
    </message>
    <message>
        <source>: write &apos;{0}&apos;, as the wall file does</source>
        <translation>: schreib &apos;{0}&apos;, so wie die Wanddatei</translation>
    </message>
    <message>
        <source>, which holds no walls</source>
        <translation>, und die hat keine Wände</translation>
    </message>
    <message>
        <source>: its walls are {0}</source>
        <translation>: Ihre Wände sind {0}</translation>
    </message>
    <message>
        <source>{0}: not a progress file of varnock-sim</source>
        <translation>{0}: keine Fortschrittsdatei von varnock-sim</translation>
    </message>
    <message>
        <source>task must be an array of tables</source>
        <translation>task muss eine Liste von Tabellen sein</translation>
    </message>
    <message>
        <source>{0}: damaged ({1})</source>
        <translation>{0}: beschädigt ({1})</translation>
    </message>
    <message>
        <source>a task without {0}</source>
        <translation>eine Aufgabe ohne {0}</translation>
    </message>
    <message>
        <source>{0} must be a text</source>
        <translation>{0} muss ein Text sein</translation>
    </message>
    <message>
        <source>runs must be a count</source>
        <translation>runs muss eine Anzahl sein</translation>
    </message>
    <message>
        <source>hints must be a count</source>
        <translation>hints muss eine Anzahl sein</translation>
    </message>
    <message>
        <source>solved must be true or false</source>
        <translation>solved muss true oder false sein</translation>
    </message>
    <message>
        <source>first_solved must be a date and time</source>
        <translation>first_solved muss ein Datum mit Uhrzeit sein</translation>
    </message>
    <message>
        <source>a task solved without its program</source>
        <translation>eine gelöste Aufgabe ohne ihr Programm</translation>
    </message>
    <message>
        <source>{0} must lie between {1} and {2}</source>
        <translation>{0} muss zwischen {1} und {2} liegen</translation>
    </message>
    <message>
        <source>unknown key &apos;{0}&apos;</source>
        <translation>unbekannter Schlüssel &apos;{0}&apos;</translation>
    </message>
    <message>
        <source>{0} must not hold a NUL character</source>
        <translation>{0} darf kein NUL-Zeichen enthalten</translation>
    </message>
    <message>
        <source>{0} must not be empty</source>
        <translation>{0} darf nicht leer sein</translation>
    </message>
    <message>
        <source>{0} must be a number</source>
        <translation>{0} muss eine Zahl sein</translation>
    </message>
    <message>
        <source>{0} must be a whole number</source>
        <translation>{0} muss eine ganze Zahl sein</translation>
    </message>
    <message>
        <source>{0} must be true or false</source>
        <translation>{0} muss true oder false sein</translation>
    </message>
    <message>
        <source>{0} must be a list</source>
        <translation>{0} muss eine Liste sein</translation>
    </message>
    <message>
        <source>{0} must list texts</source>
        <translation>{0} muss Texte auflisten</translation>
    </message>
    <message>
        <source>{0} must list {1} numbers</source>
        <translation>{0} muss {1} Zahlen auflisten</translation>
    </message>
    <message>
        <source>write [[{0}]] for each one</source>
        <translation>schreib [[{0}]] für jedes einzelne</translation>
    </message>
    <message>
        <source>{0} must be a table</source>
        <translation>{0} muss eine Tabelle sein</translation>
    </message>
    <message>
        <source>a hint must say something: write it between the quotes</source>
        <translation>ein Hinweis muss etwas sagen: Schreib ihn zwischen die Anführungszeichen</translation>
    </message>
    <message>
        <source>when the run is over</source>
        <translation>wenn der Lauf vorbei ist</translation>
    </message>
    <message>
        <source>at some tick</source>
        <translation>bei irgendeinem Tick</translation>
    </message>
    <message>
        <source>at every tick</source>
        <translation>bei jedem Tick</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>a task &apos;{0}&apos; comes earlier</source>
        <translation>eine Aufgabe &apos;{0}&apos; kommt schon vorher vor</translation>
    </message>
    <message>
        <source>the lesson has no [[task]]</source>
        <translation>die Lektion hat keine [[task]]</translation>
    </message>
    <message>
        <source>show_solution_path needs the task&apos;s solution: write solution = &quot;FILE.txt&quot;</source>
        <translation>show_solution_path braucht die Lösung der Aufgabe: Schreib solution = &quot;FILE.txt&quot;</translation>
    </message>
    <message>
        <source>a goal &apos;{0}&apos; comes earlier</source>
        <translation>ein Ziel &apos;{0}&apos; kommt schon vorher vor</translation>
    </message>
    <message>
        <source>task &apos;{0}&apos; has no [[task.goal]]</source>
        <translation>Aufgabe &apos;{0}&apos; hat kein [[task.goal]]</translation>
    </message>
    <message>
        <source>a variant &apos;{0}&apos; comes earlier</source>
        <translation>eine Variante &apos;{0}&apos; kommt schon vorher vor</translation>
    </message>
    <message>
        <source>reco lists pairs [tick, code]</source>
        <translation>reco nennt Paare [tick, code]</translation>
    </message>
    <message>
        <source>a zone &apos;{0}&apos; comes earlier</source>
        <translation>eine Zone &apos;{0}&apos; kommt schon vorher vor</translation>
    </message>
    <message>
        <source>variant &apos;{0}&apos; replaces no zone &apos;{1}&apos;: a variant&apos;s zone replaces the task&apos;s zone of its name, and the task&apos;s zones are {2}</source>
        <translation>Variante &apos;{0}&apos; ersetzt keine Zone &apos;{1}&apos;: Die Zone einer Variante ersetzt die Zone der Aufgabe mit ihrem Namen, und die Zonen der Aufgabe sind {2}</translation>
    </message>
    <message>
        <source>clock must be a time HH:MM, like &quot;09:30&quot; or 09:30:00</source>
        <translation>clock muss eine Uhrzeit HH:MM sein, zum Beispiel &quot;09:30&quot; oder 09:30:00</translation>
    </message>
    <message>
        <source>zone &apos;{0}&apos; needs rect = [left, top, right, bottom] or circle = [x, y, radius]</source>
        <translation>Zone &apos;{0}&apos; braucht rect = [left, top, right, bottom] oder circle = [x, y, radius]</translation>
    </message>
    <message>
        <source>give rect or circle, not both</source>
        <translation>gib rect oder circle an, nicht beides</translation>
    </message>
    <message>
        <source>a circle&apos;s radius must be more than 0</source>
        <translation>der Radius eines Kreises muss größer als 0 sein</translation>
    </message>
    <message>
        <source>&apos;{0}&apos; is no word of the language: {1}</source>
        <translation>&apos;{0}&apos; ist kein Wort der Sprache: {1}</translation>
    </message>
    <message>
        <source>kind must be one of {0}</source>
        <translation>kind muss eines davon sein: {0}</translation>
    </message>
    <message>
        <source>hold counts the ticks in a row a goal met at some tick holds: write when = &quot;ever&quot; with it</source>
        <translation>hold zählt, wie viele Ticks hintereinander ein Ziel gilt, das bei irgendeinem Tick erreicht wird: Schreib when = &quot;ever&quot; dazu</translation>
    </message>
    <message>
        <source>stopped asks for the car at rest when the run is over: it goes with when = &quot;end&quot;</source>
        <translation>stopped verlangt, dass das Auto steht, wenn der Lauf vorbei ist: Es gehört zu when = &quot;end&quot;</translation>
    </message>
    <message>
        <source>when must be &quot;end&quot;, &quot;ever&quot; or &quot;always&quot;</source>
        <translation>when muss &quot;end&quot;, &quot;ever&quot; oder &quot;always&quot; sein</translation>
    </message>
    <message>
        <source>a {0} goal is judged {1}: leave when out</source>
        <translation>ein {0}-Ziel wird {1} beurteilt: Lass when weg</translation>
    </message>
    <message>
        <source>a variant changes a goal&apos;s values, not its {0}: leave {0} out</source>
        <translation>eine Variante ändert die Werte eines Ziels, nicht sein {0}: Lass {0} weg</translation>
    </message>
    <message>
        <source>this variant changes that goal earlier</source>
        <translation>diese Variante ändert dieses Ziel schon vorher</translation>
    </message>
    <message>
        <source>a variant&apos;s goal names the goal it changes: goal = &quot;NAME&quot; (its name) or goal = 1 (its place among the task&apos;s goals)</source>
        <translation>das Ziel einer Variante nennt das Ziel, das es ändert: goal = &quot;NAME&quot; (sein Name) oder goal = 1 (seine Stelle unter den Zielen der Aufgabe)</translation>
    </message>
    <message>
        <source>no goal named &apos;{0}&apos;: the task&apos;s goals have the names {1}; give the goal name = &quot;{0}&quot; or write its place, goal = 1</source>
        <translation>kein Ziel heißt &apos;{0}&apos;: Die Ziele der Aufgabe heißen {1}; gib dem Ziel name = &quot;{0}&quot; oder schreib seine Stelle, goal = 1</translation>
    </message>
    <message>
        <source>no zone &apos;{0}&apos;: the zones are {1}</source>
        <translation>keine Zone &apos;{0}&apos;: Die Zonen sind {1}</translation>
    </message>
    <message>
        <source>no zone &apos;{0}&apos; in variant &apos;{1}&apos;: the zones are {2}</source>
        <translation>keine Zone &apos;{0}&apos; in Variante &apos;{1}&apos;: Die Zonen sind {2}</translation>
    </message>
    <message>
        <source>the car starts across wall &apos;{0}&apos;: its centre is {2} from the wall, and its body reaches {3}; move the start farther from the wall</source>
        <translation>das Auto startet quer über der Wand &apos;{0}&apos;: Seine Mitte ist {2} von der Wand entfernt, und sein Körper reicht {3} weit; setz den Start weiter weg von der Wand</translation>
    </message>
    <message>
        <source>the car starts across wall &apos;{0}&apos; in variant &apos;{1}&apos;: its centre is {2} from the wall, and its body reaches {3}; move the start farther from the wall</source>
        <translation>das Auto startet quer über der Wand &apos;{0}&apos; in Variante &apos;{1}&apos;: Seine Mitte ist {2} von der Wand entfernt, und sein Körper reicht {3} weit; setz den Start weiter weg von der Wand</translation>
    </message>
    <message>
        <source>this text has no closing quote: end it with &quot; on the same line, or write a text of several lines between &quot;&quot;&quot; and &quot;&quot;&quot;</source>
        <translation>diesem Text fehlt das schließende Anführungszeichen: Beende ihn mit &quot; in derselben Zeile, oder schreib einen Text über mehrere Zeilen zwischen &quot;&quot;&quot; und &quot;&quot;&quot;</translation>
    </message>
    <message>
        <source>this text has no closing quote: end it with &apos; on the same line</source>
        <translation>diesem Text fehlt das schließende Anführungszeichen: Beende ihn mit &apos; in derselben Zeile</translation>
    </message>
    <message>
        <source>this text has no closing quote: end it with &quot;</source>
        <translation>diesem Text fehlt das schließende Anführungszeichen: Beende ihn mit &quot;</translation>
    </message>
    <message>
        <source>a \ in a text starts a sign such as \n or \&quot;: write \\ for a \, or put the text between &apos; and &apos;</source>
        <translation>ein \ in einem Text beginnt ein Zeichen wie \n oder \&quot;: Schreib \\ für ein \, oder setz den Text zwischen &apos; und &apos;</translation>
    </message>
    <message>
        <source>this value is no number, text, list or table: put a text between quotes (zone = &quot;box&quot;), and write true or false in small letters</source>
        <translation>dieser Wert ist keine Zahl, kein Text, keine Liste und keine Tabelle: Setz einen Text in Anführungszeichen (zone = &quot;box&quot;), und schreib true oder false klein</translation>
    </message>
    <message>
        <source>write true or false, in small letters</source>
        <translation>schreib true oder false, in kleinen Buchstaben</translation>
    </message>
    <message>
        <source>a number starts with no 0: write 9, not 09, and a time as &quot;09:30&quot;</source>
        <translation>eine Zahl beginnt nicht mit 0: Schreib 9, nicht 09, und eine Uhrzeit als &quot;09:30&quot;</translation>
    </message>
    <message>
        <source>a number with a point needs a digit after it: write 1.0 or 1</source>
        <translation>eine Zahl mit Punkt braucht danach eine Ziffer: Schreib 1.0 oder 1</translation>
    </message>
    <message>
        <source>this table comes twice: write [[task]], [[task.zone]] or [[task.goal]] with two brackets for each one of a list</source>
        <translation>diese Tabelle kommt zweimal vor: Schreib [[task]], [[task.zone]] oder [[task.goal]] mit zwei Klammern für jedes Element einer Liste</translation>
    </message>
    <message>
        <source>this key is given twice: give each key once in a table</source>
        <translation>dieser Schlüssel steht zweimal da: Gib jeden Schlüssel in einer Tabelle nur einmal an</translation>
    </message>
    <message>
        <source>a table&apos;s name ends with ] as it began: [task.rules], or [[task]] with two brackets</source>
        <translation>der Name einer Tabelle endet mit ], so wie er begann: [task.rules], oder [[task]] mit zwei Klammern</translation>
    </message>
    <message>
        <source>this list has no closing ]: end it with ]</source>
        <translation>dieser Liste fehlt die schließende ]: Beende sie mit ]</translation>
    </message>
    <message>
        <source>a comma stands before the closing }: leave it out</source>
        <translation>vor der schließenden } steht ein Komma: Lass es weg</translation>
    </message>
    <message>
        <source>a table between { and } ends on the line it starts on: close it with } there, or write it as a [table] of its own</source>
        <translation>eine Tabelle zwischen { und } endet in der Zeile, in der sie beginnt: Schließ sie dort mit }, oder schreib sie als eigene [table]</translation>
    </message>
    <message>
        <source>write each setting as key = value: the = is missing</source>
        <translation>schreib jede Einstellung als key = value: Das = fehlt</translation>
    </message>
    <message>
        <source>one setting to a line: key = value, then a new line or a # comment</source>
        <translation>eine Einstellung pro Zeile: key = value, dann eine neue Zeile oder ein # Kommentar</translation>
    </message>
    <message>
        <source>a line holds key = value, a [table] or a # comment</source>
        <translation>eine Zeile enthält key = value, eine [table] oder einen # Kommentar</translation>
    </message>
    <message>
        <source>goal {0} ({1})</source>
        <translation>Ziel {0} ({1})</translation>
    </message>
    <message>
        <source>the solution passes {0} by a margin of {1}, less than a tenth of the room it leaves ({2})</source>
        <translation>die Lösung schafft {0} mit einem Spielraum von {1}, weniger als ein Zehntel des Raums, den es lässt ({2})</translation>
    </message>
    <message>
        <source>{0} by {1} of its room of {2}</source>
        <translation>{0} um {1} von seinem Raum von {2}</translation>
    </message>
    <message>
        <source>wrong program {0} fails only by a little, on {1}: a small change would pass it</source>
        <translation>das falsche Programm {0} scheitert nur knapp, an {1}: Mit einer kleinen Änderung würde es bestehen</translation>
    </message>
    <message>
        <source>a car standing still meets {0}: {1}</source>
        <translation>ein Auto, das stillsteht, schafft {0}: {1}</translation>
    </message>
    <message>
        <source>every wrong program solves the task: its goals do not tell them from the solution</source>
        <translation>jedes falsche Programm löst die Aufgabe: Ihre Ziele unterscheiden sie nicht von der Lösung</translation>
    </message>
    <message>
        <source>{0}: the file has no [[task]] to edit</source>
        <translation>{0}: die Datei hat keine [[task]] zum Bearbeiten</translation>
    </message>
    <message>
        <source>a goal</source>
        <translation>ein Ziel</translation>
    </message>
</context>
<context>
    <name>Walls</name>
    <message>
        <source>Wall Editor</source>
        <translation>Wandeditor</translation>
    </message>
    <message>
        <source>The content of Wall file has been changed,
save it?</source>
        <translation>Die Wanddatei wurde geändert,
speichern?</translation>
    </message>
    <message>
        <source>The content of Wall file {0} has been changed,
save it?</source>
        <translation>Die Wanddatei {0} wurde geändert,
speichern?</translation>
    </message>
</context>
<context>
    <name>varnock::Arena</name>
    <message>
        <source>Floor picture</source>
        <translation>Bodenbild</translation>
    </message>
    <message>
        <source>Bitmap file (*.bmp)</source>
        <translation>Bilddatei (*.bmp)</translation>
    </message>
    <message>
        <source>Wall file</source>
        <translation>Wanddatei</translation>
    </message>
    <message>
        <source>Wall file(*.wls)</source>
        <translation>Wanddatei(*.wls)</translation>
    </message>
    <message>
        <source>The walls of %1 are in the arena; the car is back at its start and the floor is clean.</source>
        <translation>Die Wände von %1 stehen in der Arena; das Auto ist wieder am Start, und der Boden ist sauber.</translation>
    </message>
    <message>
        <source>The walls in the arena</source>
        <translation>Die Wände in der Arena</translation>
    </message>
    <message>
        <source>The walls of %1</source>
        <translation>Die Wände von %1</translation>
    </message>
    <message>
        <source>%1 stay for %2; Remove walls (%3) takes them out. The car is back at its start and the floor is clean.</source>
        <translation>%1 bleiben für %2 stehen; Wände entfernen (%3) nimmt sie heraus. Das Auto ist wieder am Start, und der Boden ist sauber.</translation>
    </message>
    <message>
        <source>The walls of %1 were saved in the wall editor and are in the arena as saved.</source>
        <translation>Die Wände von %1 wurden im Wandeditor gespeichert und stehen so in der Arena.</translation>
    </message>
    <message>
        <source>The walls of %1 could not be loaded: %2</source>
        <translation>Die Wände von %1 konnten nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>Car picture</source>
        <translation>Autobild</translation>
    </message>
    <message>
        <source>cannot load the picture %1: %2</source>
        <translation>das Bild %1 kann nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>Arena</source>
        <translation>Arena</translation>
    </message>
    <message>
        <source>The floor, the walls and the car seen from above. The arrow keys move the floor, + and - zoom, Ctrl+0 fits the arena</source>
        <translation>Der Boden, die Wände und das Auto von oben. Mit den Pfeiltasten verschiebst du den Boden, mit + und - zoomst du, Strg+0 passt die Arena ein</translation>
    </message>
</context>
<context>
    <name>varnock::BackgroundCheck</name>
    <message>
        <source>the task could not be written to a temporary folder</source>
        <translation>die Aufgabe konnte nicht in einen temporären Ordner geschrieben werden</translation>
    </message>
</context>
<context>
    <name>varnock::Breakpoints</name>
    <message>
        <source>Text line %1 is not a program line, and none follows it: no breakpoint is set.</source>
        <translation>Textzeile %1 ist keine Programmzeile, und danach kommt keine mehr: Es wird kein Haltepunkt gesetzt.</translation>
    </message>
    <message>
        <source>Text line %1 is not a program line: the breakpoint is %2 text line %3, the next program line.</source>
        <translation>Textzeile %1 ist keine Programmzeile: Der Haltepunkt wird %2 Textzeile %3, der nächsten Programmzeile.</translation>
    </message>
    <message>
        <source>removed from</source>
        <translation>entfernt von</translation>
    </message>
    <message>
        <source>set on</source>
        <translation>gesetzt auf</translation>
    </message>
    <message>
        <source>Breakpoint: the run pauses before this line. Click to remove it (F9 at the caret&apos;s line, Ctrl+Shift+F9 removes all).</source>
        <translation>Haltepunkt: Der Lauf hält vor dieser Zeile an. Klick, um ihn zu entfernen (F9 an der Zeile mit dem Cursor, Strg+Umschalt+F9 entfernt alle).</translation>
    </message>
    <message>
        <source>Click to set a breakpoint: the run will pause before this line (F9 at the caret&apos;s line).</source>
        <translation>Klick, um einen Haltepunkt zu setzen: Der Lauf hält dann vor dieser Zeile an (F9 an der Zeile mit dem Cursor).</translation>
    </message>
</context>
<context>
    <name>varnock::CheckPanel</name>
    <message>
        <source>State of the check</source>
        <translation>Stand der Prüfung</translation>
    </message>
    <message>
        <source>Results of the check</source>
        <translation>Ergebnisse der Prüfung</translation>
    </message>
    <message>
        <source>Each start&apos;s goals for the solution and the wrong programs</source>
        <translation>Die Ziele jedes Starts für die Lösung und die falschen Programme</translation>
    </message>
    <message>
        <source>Choose a solution and wrong programs to check the task.</source>
        <translation>Wähl eine Lösung und falsche Programme, um die Aufgabe zu prüfen.</translation>
    </message>
    <message>
        <source>Checking the task as it is now…</source>
        <translation>Die Aufgabe wird so geprüft, wie sie jetzt ist…</translation>
    </message>
    <message>
        <source>The task could not be checked: %1</source>
        <translation>Die Aufgabe konnte nicht geprüft werden: %1</translation>
    </message>
    <message>
        <source>The solution passes every goal from every start, and every wrong program fails.</source>
        <translation>Die Lösung schafft jedes Ziel von jedem Start aus, und jedes falsche Programm scheitert.</translation>
    </message>
    <message>
        <source>The check fails: see below.</source>
        <translation>Die Prüfung schlägt fehl: siehe unten.</translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s).</source>
        <translation>
            <numerusform>%n Warnung.</numerusform>
            <numerusform>%n Warnungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Solution %1: %2</source>
        <translation>Lösung %1: %2</translation>
    </message>
    <message>
        <source>solves the task</source>
        <translation>löst die Aufgabe</translation>
    </message>
    <message>
        <source>%1 fails as it should: %2</source>
        <translation>%1 scheitert, wie es soll: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>solution: goal %1, %2, margin %3</source>
        <translation>Lösung: Ziel %1, %2, Spielraum %3</translation>
    </message>
    <message>
        <source>thin</source>
        <translation>knapp</translation>
    </message>
    <message>
        <source>goal %1 (%2)</source>
        <translation>Ziel %1 (%2)</translation>
    </message>
    <message>
        <source>%1 passes every goal here</source>
        <translation>%1 schafft hier jedes Ziel</translation>
    </message>
    <message>
        <source>%1 fails %2</source>
        <translation>%1 verfehlt %2</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>The start</source>
        <translation>Der Start</translation>
    </message>
    <message>
        <source>Start &apos;%1&apos;</source>
        <translation>Start &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>varnock::ColorSwatch</name>
    <message>
        <source>Colour %1</source>
        <translation>Farbe %1</translation>
    </message>
</context>
<context>
    <name>varnock::Commands</name>
    <message>
        <source>Floor picture</source>
        <translation>Bodenbild</translation>
    </message>
    <message>
        <source>Load a floor picture</source>
        <translation>Ein Bild für den Boden laden</translation>
    </message>
    <message>
        <source>Clear floor</source>
        <translation>Boden wischen</translation>
    </message>
    <message>
        <source>Wipe the pen&apos;s tracks off the floor</source>
        <translation>Die Spuren des Stifts vom Boden wischen</translation>
    </message>
    <message>
        <source>Wall file</source>
        <translation>Wanddatei</translation>
    </message>
    <message>
        <source>Load a wall file into the arena</source>
        <translation>Eine Wanddatei in die Arena laden</translation>
    </message>
    <message>
        <source>Remove walls</source>
        <translation>Wände entfernen</translation>
    </message>
    <message>
        <source>Take every wall out of the arena</source>
        <translation>Alle Wände aus der Arena nehmen</translation>
    </message>
    <message>
        <source>Car picture</source>
        <translation>Autobild</translation>
    </message>
    <message>
        <source>Load a picture for the car</source>
        <translation>Ein Bild für das Auto laden</translation>
    </message>
    <message>
        <source>Reset car</source>
        <translation>Auto zurücksetzen</translation>
    </message>
    <message>
        <source>Put the car back to the start</source>
        <translation>Das Auto zurück an den Start stellen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Start a new, empty program</source>
        <translation>Ein neues, leeres Programm anfangen</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Öffnen…</translation>
    </message>
    <message>
        <source>Open a program file</source>
        <translation>Eine Programmdatei öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save the program</source>
        <translation>Das Programm speichern</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Speichern unter…</translation>
    </message>
    <message>
        <source>Save the program under a new name</source>
        <translation>Das Programm unter einem neuen Namen speichern</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Close the simulator</source>
        <translation>Den Simulator schließen</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Run the program</source>
        <translation>Das Programm starten</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pause the run</source>
        <translation>Den Lauf anhalten</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Resume the paused run</source>
        <translation>Den angehaltenen Lauf fortsetzen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stop the run</source>
        <translation>Den Lauf beenden</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Run until the next statement starts, then pause before it; without a run, start the program paused before its first statement</source>
        <translation>Bis zum Anfang des nächsten Befehls laufen und davor anhalten; ohne Lauf das Programm angehalten vor seinem ersten Befehl starten</translation>
    </message>
    <message>
        <source>Play back</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Play the last run back from the tick shown, at the speed chosen; again to pause</source>
        <translation>Den letzten Lauf ab dem gezeigten Tick mit der gewählten Geschwindigkeit abspielen; noch einmal zum Anhalten</translation>
    </message>
    <message>
        <source>A tick back</source>
        <translation>Einen Tick zurück</translation>
    </message>
    <message>
        <source>Show the last run one tick earlier</source>
        <translation>Den letzten Lauf einen Tick früher zeigen</translation>
    </message>
    <message>
        <source>A tick on</source>
        <translation>Einen Tick weiter</translation>
    </message>
    <message>
        <source>Show the last run one tick later</source>
        <translation>Den letzten Lauf einen Tick später zeigen</translation>
    </message>
    <message>
        <source>The statement before</source>
        <translation>Der Befehl davor</translation>
    </message>
    <message>
        <source>Show the last run where the statement before started</source>
        <translation>Den letzten Lauf dort zeigen, wo der Befehl davor begann</translation>
    </message>
    <message>
        <source>The statement after</source>
        <translation>Der Befehl danach</translation>
    </message>
    <message>
        <source>Show the last run where the next statement started</source>
        <translation>Den letzten Lauf dort zeigen, wo der nächste Befehl begann</translation>
    </message>
</context>
<context>
    <name>varnock::DiagnosticsMarker</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>varnock::DownloadCommand</name>
    <message>
        <source>Download</source>
        <translation>Übertragen</translation>
    </message>
    <message>
        <source>Download the program to the robot</source>
        <translation>Das Programm auf den Roboter übertragen</translation>
    </message>
</context>
<context>
    <name>varnock::DownloadWindow</name>
    <message>
        <source>The robot did not answer in time. Is it switched on, in download mode, and on this port?</source>
        <translation>Der Roboter hat nicht rechtzeitig geantwortet. Ist er eingeschaltet, im Übertragungsmodus und an dieser Schnittstelle?</translation>
    </message>
    <message>
        <source>The port is not open. Choose the robot&apos;s port and press Open first.</source>
        <translation>Die Schnittstelle ist nicht offen. Wähle die Schnittstelle des Roboters und drück zuerst auf Öffnen.</translation>
    </message>
    <message>
        <source>No port is chosen. Choose the robot&apos;s port first.</source>
        <translation>Es ist keine Schnittstelle gewählt. Wähle zuerst die Schnittstelle des Roboters.</translation>
    </message>
    <message>
        <source>This user may not use the port. Ask for membership of the group &quot;dialout&quot;, then log in again.</source>
        <translation>Dieser Benutzer darf die Schnittstelle nicht benutzen. Bitte darum, in die Gruppe &quot;dialout&quot; aufgenommen zu werden, und melde dich dann neu an.</translation>
    </message>
    <message>
        <source>Another program is using the port. Close it and try again.</source>
        <translation>Ein anderes Programm benutzt die Schnittstelle. Schließ es und versuch es noch einmal.</translation>
    </message>
    <message>
        <source>That is not a serial port. Choose the port the robot&apos;s cable is plugged into.</source>
        <translation>Das ist keine serielle Schnittstelle. Wähle die Schnittstelle, an der das Kabel des Roboters steckt.</translation>
    </message>
    <message>
        <source>There is no such port. Is the robot&apos;s cable plugged in?</source>
        <translation>Diese Schnittstelle gibt es nicht. Ist das Kabel des Roboters eingesteckt?</translation>
    </message>
    <message>
        <source>The port could not be opened. Is the robot&apos;s cable plugged in?</source>
        <translation>Die Schnittstelle konnte nicht geöffnet werden. Ist das Kabel des Roboters eingesteckt?</translation>
    </message>
    <message>
        <source>The port stopped taking data. Is the robot&apos;s cable still plugged in?</source>
        <translation>Die Schnittstelle nimmt keine Daten mehr an. Steckt das Kabel des Roboters noch?</translation>
    </message>
    <message>
        <source>The robot kept refusing the data. Check the cable and try again.</source>
        <translation>Der Roboter hat die Daten immer wieder abgelehnt. Prüf das Kabel und versuch es noch einmal.</translation>
    </message>
    <message>
        <source>The robot&apos;s answers arrived garbled. Check the cable and try again.</source>
        <translation>Die Antworten des Roboters kamen verstümmelt an. Prüf das Kabel und versuch es noch einmal.</translation>
    </message>
    <message>
        <source>The robot is not ready to take a program. Put it in download mode and try again.</source>
        <translation>Der Roboter ist nicht bereit, ein Programm zu empfangen. Schalte ihn in den Übertragungsmodus und versuch es noch einmal.</translation>
    </message>
    <message>
        <source>The program is too large for the robot. Make it shorter.</source>
        <translation>Das Programm ist zu groß für den Roboter. Mach es kürzer.</translation>
    </message>
    <message>
        <source>The download did not work. (%1)</source>
        <translation>Die Übertragung hat nicht geklappt. (%1)</translation>
    </message>
    <message>
        <source>VIDIZAV Download</source>
        <translation>VIDIZAV-Übertragung</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Übertragen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>COM:</source>
        <translation>COM:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 open</source>
        <translation>%1 offen</translation>
    </message>
    <message>
        <source>Sending %1 bytes</source>
        <translation>%1 Bytes werden gesendet</translation>
    </message>
    <message>
        <source>Program to send</source>
        <translation>Programm zum Senden</translation>
    </message>
    <message>
        <source>The program&apos;s lines as the robot receives them</source>
        <translation>Die Zeilen des Programms, so wie der Roboter sie bekommt</translation>
    </message>
    <message>
        <source>Send the program to the robot through the open port</source>
        <translation>Schick das Programm über die offene Schnittstelle an den Roboter</translation>
    </message>
    <message>
        <source>Close this window; a transfer under way goes on</source>
        <translation>Schließt dieses Fenster; eine laufende Übertragung geht weiter</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Serielle Schnittstelle</translation>
    </message>
    <message>
        <source>The port the robot&apos;s cable is plugged into</source>
        <translation>Die Schnittstelle, in der das Kabel des Roboters steckt</translation>
    </message>
    <message>
        <source>Open the chosen serial port</source>
        <translation>Öffnet die gewählte serielle Schnittstelle</translation>
    </message>
    <message>
        <source>Close the serial port</source>
        <translation>Schließt die serielle Schnittstelle</translation>
    </message>
    <message>
        <source>Blocks sent</source>
        <translation>Gesendete Blöcke</translation>
    </message>
    <message>
        <source>How many of the program&apos;s data blocks the robot has received</source>
        <translation>Wie viele Datenblöcke des Programms der Roboter schon bekommen hat</translation>
    </message>
    <message>
        <source>Whether the port is open, and how the last transfer ended</source>
        <translation>Ob die Schnittstelle offen ist und wie die letzte Übertragung ausgegangen ist</translation>
    </message>
    <message>
        <source>No port open</source>
        <translation>Keine Schnittstelle offen</translation>
    </message>
</context>
<context>
    <name>varnock::EditColumn</name>
    <message>
        <source>VIDIZAV language</source>
        <translation>Sprache VIDIZAV</translation>
    </message>
    <message>
        <source>The language reference, at the keyword under the cursor</source>
        <translation>Die Sprachbeschreibung, beim Schlüsselwort unter dem Cursor</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>The VIDIZAV program. Tab is typed; Ctrl+Tab goes on to the next control</source>
        <translation>Das VIDIZAV-Programm. Die Tabulatortaste schreibt einen Tabulator; mit Strg+Tab kommst du zum nächsten Element</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>What the program prints and what the simulator tells you</source>
        <translation>Was das Programm schreibt und was der Simulator dir sagt</translation>
    </message>
</context>
<context>
    <name>varnock::ExamplesMenu</name>
    <message>
        <source>Welcome! To begin, open a program of File → Examples (%1) and press Run.</source>
        <translation>Willkommen! Öffne zum Anfangen ein Programm unter Datei → Beispiele (%1) und drück auf Start.</translation>
    </message>
    <message>
        <source> Or take on a task with goals the simulator checks: Task → the starter course.</source>
        <translation> Oder nimm dir eine Aufgabe mit Zielen vor, die der Simulator prüft: Aufgabe → der Einstiegskurs.</translation>
    </message>
    <message>
        <source>E&amp;xamples</source>
        <translation>&amp;Beispiele</translation>
    </message>
    <message>
        <source>(no examples found)</source>
        <translation>(keine Beispiele gefunden)</translation>
    </message>
    <message>
        <source>%1 with %2</source>
        <translation>%1 mit %2</translation>
    </message>
    <message>
        <source>Open the example program</source>
        <translation>Das Beispielprogramm öffnen</translation>
    </message>
    <message>
        <source>Open the example program and its arena</source>
        <translation>Das Beispielprogramm und seine Arena öffnen</translation>
    </message>
    <message>
        <source>Arenas</source>
        <translation>Arenen</translation>
    </message>
    <message>
        <source>Put these walls into the arena</source>
        <translation>Diese Wände in die Arena stellen</translation>
    </message>
</context>
<context>
    <name>varnock::FileMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
</context>
<context>
    <name>varnock::GoalForm</name>
    <message>
        <source>This goal&apos;s kind is unknown: choose its kind in the task file.</source>
        <translation>Die Art dieses Ziels ist unbekannt: Wähl seine Art in der Aufgabendatei.</translation>
    </message>
    <message>
        <source>made from the goal</source>
        <translation>aus dem Ziel gemacht</translation>
    </message>
    <message>
        <source>its default</source>
        <translation>sein Standardwert</translation>
    </message>
    <message>
        <source>when the run is over</source>
        <translation>wenn der Lauf vorbei ist</translation>
    </message>
    <message>
        <source>at some tick</source>
        <translation>bei irgendeinem Tick</translation>
    </message>
    <message>
        <source>at every tick</source>
        <translation>bei jedem Tick</translation>
    </message>
    <message>
        <source>LED%1</source>
        <translation>LED%1</translation>
    </message>
    <message>
        <source>LED%1 either</source>
        <translation>LED%1 egal</translation>
    </message>
    <message>
        <source>LED%1 lit</source>
        <translation>LED%1 an</translation>
    </message>
    <message>
        <source>LED%1 dark</source>
        <translation>LED%1 aus</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1 (no such zone)</source>
        <translation>%1 (keine solche Zone)</translation>
    </message>
    <message>
        <source>Clear the line</source>
        <translation>Linie löschen</translation>
    </message>
    <message numerus="yes">
        <source>%n point(s): click on the arena with the Line tool</source>
        <translation>
            <numerusform>%n Punkt: Klick mit dem Werkzeug Linie in die Arena</numerusform>
            <numerusform>%n Punkte: Klick mit dem Werkzeug Linie in die Arena</numerusform>
        </translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove checkpoint</source>
        <translation>Kontrollpunkt entfernen</translation>
    </message>
    <message>
        <source>Reorder checkpoints</source>
        <translation>Kontrollpunkte umordnen</translation>
    </message>
    <message>
        <source>Change goal</source>
        <translation>Ziel ändern</translation>
    </message>
</context>
<context>
    <name>varnock::GraderProcess</name>
    <message>
        <source>the checker could not be started</source>
        <translation>die Prüfung konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>the checker stopped unexpectedly</source>
        <translation>die Prüfung hat unerwartet aufgehört</translation>
    </message>
    <message>
        <source>the checker gave no result it could read</source>
        <translation>die Prüfung hat kein Ergebnis geliefert, das sich lesen lässt</translation>
    </message>
</context>
<context>
    <name>varnock::HelpWindow</name>
    <message>
        <source>VIDIZAV language</source>
        <translation>Sprache VIDIZAV</translation>
    </message>
    <message>
        <source>The statements, functions and operators of the language</source>
        <translation>Die Befehle, Funktionen und Operatoren der Sprache</translation>
    </message>
</context>
<context>
    <name>varnock::IndicatorPanel</name>
    <message>
        <source>%1 degree</source>
        <translation>%1 Grad</translation>
    </message>
    <message>
        <source>Wall Sensor</source>
        <translation>Wandsensor</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vorne</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Ground Sensor</source>
        <translation>Bodensensor</translation>
    </message>
    <message>
        <source>Light Emitting Diode</source>
        <translation>Leuchtdioden</translation>
    </message>
    <message>
        <source>Direction Sensor</source>
        <translation>Richtungssensor</translation>
    </message>
    <message>
        <source>F.L.</source>
        <translation>V.L.</translation>
    </message>
    <message>
        <source>F.M.</source>
        <translation>V.M.</translation>
    </message>
    <message>
        <source>F.R.</source>
        <translation>V.R.</translation>
    </message>
    <message>
        <source>touching a wall</source>
        <translation>berührt eine Wand</translation>
    </message>
    <message>
        <source>free</source>
        <translation>frei</translation>
    </message>
    <message>
        <source>Lit while this bumper of the car touches a wall</source>
        <translation>Leuchtet, solange dieser Wandsensor des Autos eine Wand berührt</translation>
    </message>
    <message>
        <source>bright floor</source>
        <translation>heller Boden</translation>
    </message>
    <message>
        <source>dark floor</source>
        <translation>dunkler Boden</translation>
    </message>
    <message>
        <source>Lit while this ground sensor sees a bright floor</source>
        <translation>Leuchtet, solange dieser Bodensensor hellen Boden sieht</translation>
    </message>
    <message>
        <source>The colour this ground sensor sees, and its COLOR code</source>
        <translation>Die Farbe, die dieser Bodensensor sieht, und ihr COLOR-Code</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>an</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>The car&apos;s LED%1, lit by a 0 bit of LED</source>
        <translation>LED%1 des Autos, sie leuchtet bei einem 0-Bit von LED</translation>
    </message>
    <message>
        <source>Direction sensor: the car&apos;s heading, as COMPASS reads it</source>
        <translation>Richtungssensor: wohin das Auto zeigt, so wie COMPASS es liest</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>How large the arena is shown</source>
        <translation>Wie groß die Arena gezeigt wird</translation>
    </message>
    <message>
        <source>%1 colour: code %2 (%3)</source>
        <translation>%1, Farbe: Code %2 (%3)</translation>
    </message>
    <message>
        <source>Left bumper</source>
        <translation>Wandsensor links</translation>
    </message>
    <message>
        <source>Front bumper</source>
        <translation>Wandsensor vorne</translation>
    </message>
    <message>
        <source>Right bumper</source>
        <translation>Wandsensor rechts</translation>
    </message>
    <message>
        <source>The left bumper touches a wall.</source>
        <translation>Der linke Wandsensor berührt eine Wand.</translation>
    </message>
    <message>
        <source>The front bumper touches a wall.</source>
        <translation>Der vordere Wandsensor berührt eine Wand.</translation>
    </message>
    <message>
        <source>The right bumper touches a wall.</source>
        <translation>Der rechte Wandsensor berührt eine Wand.</translation>
    </message>
    <message>
        <source>Left ground sensor</source>
        <translation>Bodensensor links</translation>
    </message>
    <message>
        <source>Middle ground sensor</source>
        <translation>Bodensensor Mitte</translation>
    </message>
    <message>
        <source>Right ground sensor</source>
        <translation>Bodensensor rechts</translation>
    </message>
</context>
<context>
    <name>varnock::InspectorPanel</name>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>%1, %2 ticks to go</source>
        <translation>%1, noch %2 Ticks</translation>
    </message>
    <message>
        <source>for the melody to end</source>
        <translation>auf das Ende der Melodie</translation>
    </message>
    <message>
        <source>for the clock to finish</source>
        <translation>darauf, dass die Uhr fertig spricht</translation>
    </message>
    <message>
        <source>not running</source>
        <translation>läuft nicht</translation>
    </message>
    <message>
        <source>stopping</source>
        <translation>hält an</translation>
    </message>
    <message>
        <source>paused before the line</source>
        <translation>angehalten vor der Zeile</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>angehalten</translation>
    </message>
    <message>
        <source>running</source>
        <translation>läuft</translation>
    </message>
    <message>
        <source>%1 up to %2 (FOR in line %3)</source>
        <translation>%1 bis %2 (FOR in Zeile %3)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1 (nothing heard)</source>
        <translation>%1 (nichts gehört)</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variablen</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Lauf</translation>
    </message>
    <message>
        <source>Whether a program runs; while paused, the marked line runs next</source>
        <translation>Ob ein Programm läuft; angehalten läuft die markierte Zeile als Nächstes</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>The program line running, or running next while paused</source>
        <translation>Die Programmzeile, die gerade läuft, oder angehalten die, die als Nächstes läuft</translation>
    </message>
    <message>
        <source>Waits</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <source>What the statement of that line still waits for</source>
        <translation>Worauf der Befehl dieser Zeile noch wartet</translation>
    </message>
    <message>
        <source>How many GOSUBs wait for their RETURN</source>
        <translation>Wie viele GOSUBs auf ihr RETURN warten</translation>
    </message>
    <message>
        <source>The FOR loops whose NEXT has not yet gone on past them</source>
        <translation>Die FOR-Schleifen, deren NEXT noch nicht an ihnen vorbei ist</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Klang</translation>
    </message>
    <message>
        <source>A melody (PLAY) or the talking clock (CLOCK) sounding</source>
        <translation>Eine Melodie (PLAY) oder die sprechende Uhr (CLOCK) ist zu hören</translation>
    </message>
    <message>
        <source>The spoken command heard in the last second</source>
        <translation>Der gesprochene Befehl, der in der letzten Sekunde gehört wurde</translation>
    </message>
    <message>
        <source>Yellow: changed just now</source>
        <translation>Gelb: gerade geändert</translation>
    </message>
    <message>
        <source>Bumper L</source>
        <translation>Stoßstange L</translation>
    </message>
    <message>
        <source>Bumper F</source>
        <translation>Stoßstange V</translation>
    </message>
    <message>
        <source>Bumper R</source>
        <translation>Stoßstange R</translation>
    </message>
    <message>
        <source>The left, front or right bumper: touching a wall or free</source>
        <translation>Die linke, vordere oder rechte Stoßstange: berührt eine Wand oder ist frei</translation>
    </message>
    <message>
        <source>Ground L</source>
        <translation>Boden L</translation>
    </message>
    <message>
        <source>Ground M</source>
        <translation>Boden M</translation>
    </message>
    <message>
        <source>Ground R</source>
        <translation>Boden R</translation>
    </message>
    <message>
        <source>The floor colour this ground sensor sees, its code (COLOR3, COLOR4, COLOR5) and whether it is dark or bright</source>
        <translation>Die Bodenfarbe, die dieser Bodensensor sieht, ihr Code (COLOR3, COLOR4, COLOR5) und ob sie dunkel oder hell ist</translation>
    </message>
    <message>
        <source>The sensor port: a bit is 1 while its bumper touches nothing or its ground sensor sees a dark floor</source>
        <translation>Der Sensoranschluss: Ein Bit ist 1, solange seine Stoßstange nichts berührt oder sein Bodensensor einen dunklen Boden sieht</translation>
    </message>
    <message>
        <source>JK0: 1 while the left bumper touches nothing</source>
        <translation>JK0: 1, solange die linke Stoßstange nichts berührt</translation>
    </message>
    <message>
        <source>JK1: 2 while the front bumper touches nothing</source>
        <translation>JK1: 2, solange die vordere Stoßstange nichts berührt</translation>
    </message>
    <message>
        <source>JK2: 4 while the right bumper touches nothing</source>
        <translation>JK2: 4, solange die rechte Stoßstange nichts berührt</translation>
    </message>
    <message>
        <source>JK3: 8 while the left ground sensor sees a dark floor</source>
        <translation>JK3: 8, solange der linke Bodensensor einen dunklen Boden sieht</translation>
    </message>
    <message>
        <source>JK4: 16 while the middle ground sensor sees a dark floor</source>
        <translation>JK4: 16, solange der mittlere Bodensensor einen dunklen Boden sieht</translation>
    </message>
    <message>
        <source>JK5: 32 while the right ground sensor sees a dark floor</source>
        <translation>JK5: 32, solange der rechte Bodensensor einen dunklen Boden sieht</translation>
    </message>
    <message>
        <source>The car&apos;s heading: 0 up the screen, clockwise</source>
        <translation>Die Richtung des Autos: 0 nach oben auf dem Bildschirm, im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>LEDs</source>
        <translation>LEDs</translation>
    </message>
    <message>
        <source>The car&apos;s LED0, LED1 and LED2, lit by a 0 bit of LED n</source>
        <translation>LED0, LED1 und LED2 des Autos, die bei einem 0-Bit von LED n leuchten</translation>
    </message>
    <message>
        <source>Motors</source>
        <translation>Motoren</translation>
    </message>
    <message>
        <source>Wheel speeds as MOTOR sets them, -255 to 255; FD is 255 on both</source>
        <translation>Geschwindigkeit der Räder, wie MOTOR sie einstellt, -255 bis 255; FD ist 255 auf beiden</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>PD puts the pen down, PU lifts it; SETPC colour, SETW width</source>
        <translation>PD setzt den Stift ab, PU hebt ihn; SETPC die Farbe, SETW die Breite</translation>
    </message>
    <message>
        <source>melody playing (KEY %1)</source>
        <translation>Melodie spielt (KEY %1)</translation>
    </message>
    <message>
        <source>the clock speaking</source>
        <translation>die Uhr spricht</translation>
    </message>
    <message>
        <source>touching</source>
        <translation>berührt</translation>
    </message>
    <message>
        <source>free</source>
        <translation>frei</translation>
    </message>
    <message>
        <source>colour %1, %2</source>
        <translation>Farbe %1, %2</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation>%1 Grad</translation>
    </message>
    <message>
        <source>on</source>
        <translation>an</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>steht</translation>
    </message>
    <message>
        <source>left %1, right %2</source>
        <translation>links %1, rechts %2</translation>
    </message>
    <message>
        <source>%1, colour %2, width %3</source>
        <translation>%1, Farbe %2, Breite %3</translation>
    </message>
    <message>
        <source>down</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>up</source>
        <translation>oben</translation>
    </message>
</context>
<context>
    <name>varnock::LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Wie der Desktop</translation>
    </message>
    <message>
        <source>From its next start the simulator speaks the desktop&apos;s language.</source>
        <translation>Ab dem nächsten Start spricht der Simulator die Sprache des Desktops.</translation>
    </message>
    <message>
        <source>From its next start the simulator speaks %1.</source>
        <translation>Ab dem nächsten Start spricht der Simulator %1.</translation>
    </message>
</context>
<context>
    <name>varnock::MainWindow</name>
    <message>
        <source>Run</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>BG</source>
        <translation>Boden</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Merken</translation>
    </message>
    <message>
        <source>SavAs</source>
        <translation>Als…</translation>
    </message>
    <message>
        <source>DLoad</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Wand</translation>
    </message>
    <message>
        <source>WallEdit</source>
        <translation>Wände</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Arena</source>
        <translation>A&amp;rena</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>The run has ended.</source>
        <translation>Der Lauf ist zu Ende.</translation>
    </message>
</context>
<context>
    <name>varnock::Playback</name>
    <message>
        <source>A wall touched %1</source>
        <translation>An eine Wand gestoßen %1</translation>
    </message>
    <message>
        <source>This run cannot be played back: made again, it did not end where it ended.</source>
        <translation>Dieser Lauf lässt sich nicht abspielen: Beim Nachspielen endete er an einer anderen Stelle als vorher.</translation>
    </message>
    <message>
        <source>%1 in all</source>
        <translation>%1 insgesamt</translation>
    </message>
    <message>
        <source>%1 (tick %2 of %3)</source>
        <translation>%1 (Tick %2 von %3)</translation>
    </message>
    <message>
        <source>Run a program to play it back</source>
        <translation>Starte ein Programm, um es abzuspielen</translation>
    </message>
    <message>
        <source>Pause the playback (F8)</source>
        <translation>Das Abspielen anhalten (F8)</translation>
    </message>
    <message>
        <source>Play the run back (F8)</source>
        <translation>Den Lauf abspielen (F8)</translation>
    </message>
    <message>
        <source>Pause the playback</source>
        <translation>Das Abspielen anhalten</translation>
    </message>
    <message>
        <source>Play back</source>
        <translation>Abspielen</translation>
    </message>
</context>
<context>
    <name>varnock::ProblemsPanel</name>
    <message>
        <source>%1 error</source>
        <translation>%1 Fehler</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>%1 Fehler</translation>
    </message>
    <message>
        <source>%1 warning</source>
        <translation>%1 Warnung</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 Warnungen</translation>
    </message>
    <message>
        <source>What will not run as written, found while you type. Click a row to go to the line; point at a wavy line for its message.</source>
        <translation>Was nicht so laufen wird, wie es geschrieben ist, gefunden beim Tippen. Klick auf eine Zeile, um zu ihr zu springen; zeig auf eine Wellenlinie, um ihre Meldung zu lesen.</translation>
    </message>
    <message>
        <source>Text line %1: %2</source>
        <translation>Textzeile %1: %2</translation>
    </message>
    <message>
        <source>Problems: none</source>
        <translation>Probleme: keine</translation>
    </message>
    <message>
        <source>Problems: %1, %2</source>
        <translation>Probleme: %1, %2</translation>
    </message>
    <message>
        <source>Error: this line will not do what it says</source>
        <translation>Fehler: Diese Zeile tut nicht, was sie sagt</translation>
    </message>
    <message>
        <source>Warning: this line runs, perhaps not as meant</source>
        <translation>Warnung: Diese Zeile läuft, aber vielleicht nicht so, wie du denkst</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
    <message>
        <source>The lines that will not run as written. Enter goes to the line</source>
        <translation>Die Zeilen, die so, wie sie dastehen, nicht laufen. Mit der Eingabetaste springst du zur Zeile</translation>
    </message>
</context>
<context>
    <name>varnock::ProgramDocument</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht geschrieben werden. %2</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: a program file&apos;s name ends in .txt.</source>
        <translation>&quot;%1&quot; kann nicht geöffnet werden: Der Name einer Programmdatei endet auf .txt.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: there is no such file.</source>
        <translation>&quot;%1&quot; kann nicht geöffnet werden: Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>VIDIZAV file(*.txt)</source>
        <translation>VIDIZAV-Datei(*.txt)</translation>
    </message>
    <message>
        <source>The content of VIDIZAV file has been changed,
save it?</source>
        <translation>Die VIDIZAV-Datei wurde geändert,
speichern?</translation>
    </message>
    <message>
        <source>The content of VIDIZAV file %1 has been changed,
save it?</source>
        <translation>Die VIDIZAV-Datei %1 wurde geändert,
speichern?</translation>
    </message>
</context>
<context>
    <name>varnock::ProgramEditor</name>
    <message>
        <source>Undo(&amp;U)</source>
        <translation>Rückgängig(&amp;U)</translation>
    </message>
    <message>
        <source>Redo(&amp;R)</source>
        <translation>Wiederholen(&amp;R)</translation>
    </message>
    <message>
        <source>Cut(&amp;T)</source>
        <translation>Ausschneiden(&amp;T)</translation>
    </message>
    <message>
        <source>Copy(&amp;C)</source>
        <translation>Kopieren(&amp;C)</translation>
    </message>
    <message>
        <source>Paste(&amp;P)</source>
        <translation>Einfügen(&amp;P)</translation>
    </message>
    <message>
        <source>Delete(&amp;L)</source>
        <translation>Löschen(&amp;L)</translation>
    </message>
    <message>
        <source>SelectAll(&amp;A)</source>
        <translation>Alles auswählen(&amp;A)</translation>
    </message>
</context>
<context>
    <name>varnock::ProgramPrint</name>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Print the program with its line numbers and what the checker finds</source>
        <translation>Druck das Programm mit seinen Zeilennummern und dem, was der Prüfer findet</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Als PDF speichern…</translation>
    </message>
    <message>
        <source>Save the program as it is printed, in a PDF file</source>
        <translation>Speichere das Programm so, wie es gedruckt wird, in einer PDF-Datei</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>ohne Namen</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF-Datei (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file would replace the program: choose another name.</source>
        <translation>Die PDF-Datei würde dein Programm ersetzen: Wähl einen anderen Namen.</translation>
    </message>
    <message>
        <source>The PDF file could not be written: %1</source>
        <translation>Die PDF-Datei konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The PDF file could not be made: %1</source>
        <translation>Die PDF-Datei konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>The program went into %1.</source>
        <translation>Das Programm steht jetzt in %1.</translation>
    </message>
</context>
<context>
    <name>varnock::RecentFilesMenu</name>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>(none yet)</source>
        <translation>(noch keine)</translation>
    </message>
</context>
<context>
    <name>varnock::RunControl</name>
    <message>
        <source>You changed the program while it runs: the run goes on with the program as it was when you pressed Run.</source>
        <translation>Du hast das Programm während des Laufs geändert: Der Lauf geht mit dem Programm weiter, wie es war, als du auf Start gedrückt hast.</translation>
    </message>
    <message>
        <source>Run does nothing. Line %1: %2</source>
        <translation>Start tut nichts. Zeile %1: %2</translation>
    </message>
</context>
<context>
    <name>varnock::RunTools</name>
    <message>
        <source>fastest</source>
        <translation>so schnell wie möglich</translation>
    </message>
    <message>
        <source>Inspect</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspektor</translation>
    </message>
    <message>
        <source>Show or hide the inspector: the variables and what the car senses</source>
        <translation>Den Inspektor zeigen oder verbergen: die Variablen und was das Auto spürt</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Langsamer</translation>
    </message>
    <message>
        <source>Run the simulation slower</source>
        <translation>Die Simulation langsamer laufen lassen</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Schneller</translation>
    </message>
    <message>
        <source>Run the simulation faster</source>
        <translation>Die Simulation schneller laufen lassen</translation>
    </message>
    <message>
        <source>Toggle breakpoint</source>
        <translation>Haltepunkt an/aus</translation>
    </message>
    <message>
        <source>Set or remove a breakpoint at the caret&apos;s line: the run pauses before it</source>
        <translation>Einen Haltepunkt an der Zeile mit dem Cursor setzen oder entfernen: Der Lauf hält vor ihr an</translation>
    </message>
    <message>
        <source>Remove all breakpoints</source>
        <translation>Alle Haltepunkte entfernen</translation>
    </message>
    <message>
        <source>Remove every breakpoint</source>
        <translation>Jeden Haltepunkt entfernen</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Lauf</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Speed of the simulation: 1× is the usual pace, &quot;fastest&quot; as fast as the computer can. Sounds are heard at 1× only; at the other speeds they last as long in ticks (%1 slower, %2 faster)</source>
        <translation>Geschwindigkeit der Simulation: 1× ist das normale Tempo, &quot;so schnell wie möglich&quot; so schnell, wie der Computer kann. Klänge hört man nur bei 1×; bei den anderen Geschwindigkeiten dauern sie gleich viele Ticks (%1 langsamer, %2 schneller)</translation>
    </message>
</context>
<context>
    <name>varnock::SaveQuestion</name>
    <message>
        <source>Warning</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
</context>
<context>
    <name>varnock::SolutionPathView</name>
    <message>
        <source>The path of the solution cannot be shown: %1</source>
        <translation>Der Weg der Lösung kann nicht gezeigt werden: %1</translation>
    </message>
</context>
<context>
    <name>varnock::SpeechBar</name>
    <message>
        <source>Microphone:</source>
        <translation>Mikrofon:</translation>
    </message>
    <message>
        <source>heard: %1</source>
        <translation>gehört: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keins</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>The microphone that hears spoken commands (RECO)</source>
        <translation>Das Mikrofon, das gesprochene Befehle hört (RECO)</translation>
    </message>
</context>
<context>
    <name>varnock::SpeechListener</name>
    <message>
        <source>speech commands off: %1</source>
        <translation>Sprachbefehle aus: %1</translation>
    </message>
    <message>
        <source>no microphone</source>
        <translation>kein Mikrofon</translation>
    </message>
    <message>
        <source>the microphone has no usable sound format</source>
        <translation>das Mikrofon hat kein brauchbares Tonformat</translation>
    </message>
    <message>
        <source>cannot open the microphone</source>
        <translation>das Mikrofon lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>the microphone stopped</source>
        <translation>das Mikrofon hat aufgehört</translation>
    </message>
</context>
<context>
    <name>varnock::StatusLine</name>
    <message>
        <source>Nothing has happened yet</source>
        <translation>Noch ist nichts passiert</translation>
    </message>
    <message>
        <source>What just happened: the end of a run, a goal met or broken, a wall touched</source>
        <translation>Was gerade passiert ist: das Ende eines Laufs, ein Ziel geschafft oder verfehlt, eine Wand berührt</translation>
    </message>
</context>
<context>
    <name>varnock::TaskControl</name>
    <message>
        <source>Task panel</source>
        <translation>Aufgabenfeld</translation>
    </message>
    <message>
        <source>Show the task beside the arena</source>
        <translation>Die Aufgabe neben der Arena zeigen</translation>
    </message>
    <message>
        <source>Check all variants</source>
        <translation>Alle Varianten prüfen</translation>
    </message>
    <message>
        <source>Run the program from every start of the task at full speed, as your teacher grades it</source>
        <translation>Das Programm von jedem Start der Aufgabe aus mit voller Geschwindigkeit laufen lassen, so wie deine Lehrerin oder dein Lehrer es bewertet</translation>
    </message>
    <message>
        <source>Close task</source>
        <translation>Aufgabe schließen</translation>
    </message>
    <message>
        <source>Leave the task; the arena stays</source>
        <translation>Die Aufgabe verlassen; die Arena bleibt</translation>
    </message>
    <message>
        <source>The task could not be opened: %1</source>
        <translation>Die Aufgabe konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Task: %1. Write a program for it and press Run.</source>
        <translation>Aufgabe: %1. Schreib ein Programm dafür und drück auf Start.</translation>
    </message>
    <message>
        <source>Task file</source>
        <translation>Aufgabendatei</translation>
    </message>
    <message>
        <source>Task file (*.toml)</source>
        <translation>Aufgabendatei (*.toml)</translation>
    </message>
    <message>
        <source>Open a task first: Task → Open task file…</source>
        <translation>Öffne zuerst eine Aufgabe: Aufgabe → Aufgabendatei öffnen…</translation>
    </message>
    <message>
        <source>Check all variants: %1 of %2 solved.</source>
        <translation>Alle Varianten prüfen: %1 von %2 gelöst.</translation>
    </message>
    <message>
        <source>Task: solved.</source>
        <translation>Aufgabe: gelöst.</translation>
    </message>
    <message>
        <source>Task: not yet solved.</source>
        <translation>Aufgabe: noch nicht gelöst.</translation>
    </message>
    <message>
        <source>Goal met: %1</source>
        <translation>Ziel geschafft: %1</translation>
    </message>
    <message>
        <source>Goal broken: %1</source>
        <translation>Ziel verfehlt: %1</translation>
    </message>
</context>
<context>
    <name>varnock::TaskEditHistory</name>
    <message>
        <source>Undo the last change of the task</source>
        <translation>Die letzte Änderung der Aufgabe rückgängig machen</translation>
    </message>
</context>
<context>
    <name>varnock::TaskEditorCommand</name>
    <message>
        <source>New task…</source>
        <translation>Neue Aufgabe…</translation>
    </message>
    <message>
        <source>Make a task in the task editor</source>
        <translation>Eine Aufgabe im Aufgabeneditor machen</translation>
    </message>
    <message>
        <source>Edit task…</source>
        <translation>Aufgabe bearbeiten…</translation>
    </message>
    <message>
        <source>Edit the task open, or a task file, in the task editor</source>
        <translation>Die offene Aufgabe oder eine Aufgabendatei im Aufgabeneditor bearbeiten</translation>
    </message>
    <message>
        <source>Make a task from this</source>
        <translation>Eine Aufgabe daraus machen</translation>
    </message>
    <message>
        <source>A new task from the main window: its arena, the car&apos;s place, and the program in its editor as the solution</source>
        <translation>Eine neue Aufgabe aus dem Hauptfenster: seine Arena, der Platz des Autos und das Programm im Editor als Lösung</translation>
    </message>
    <message>
        <source>Edit task file</source>
        <translation>Aufgabendatei bearbeiten</translation>
    </message>
    <message>
        <source>Task file (*.toml)</source>
        <translation>Aufgabendatei (*.toml)</translation>
    </message>
</context>
<context>
    <name>varnock::TaskEditorOverlay</name>
    <message>
        <source>across wall &apos;%1&apos;</source>
        <translation>quer über Wand &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>varnock::TaskEditorWindow</name>
    <message>
        <source>Open task file</source>
        <translation>Aufgabendatei öffnen</translation>
    </message>
    <message>
        <source>Task file (*.toml)</source>
        <translation>Aufgabendatei (*.toml)</translation>
    </message>
    <message>
        <source>This task file has comments inside it, which the task editor does not keep.<byte value="xd"/>
Save it without them?</source>
        <translation>Diese Aufgabendatei hat Kommentare in ihrem Inneren, die der Aufgabeneditor nicht behält.<byte value="xd"/>
Ohne sie speichern?</translation>
    </message>
    <message>
        <source>Save task file</source>
        <translation>Aufgabendatei speichern</translation>
    </message>
    <message>
        <source>The task file has been changed,<byte value="xd"/>
save it?</source>
        <translation>Die Aufgabendatei wurde geändert,<byte value="xd"/>
speichern?</translation>
    </message>
    <message>
        <source>Change walls</source>
        <translation>Wände ändern</translation>
    </message>
    <message>
        <source>Make a task from the window</source>
        <translation>Eine Aufgabe aus dem Fenster machen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>A new lesson</source>
        <translation>Eine neue Lektion</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Öffnen…</translation>
    </message>
    <message>
        <source>Open a task file</source>
        <translation>Eine Aufgabendatei öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save the task file</source>
        <translation>Die Aufgabendatei speichern</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Speichern unter…</translation>
    </message>
    <message>
        <source>Save the task file under a new name</source>
        <translation>Die Aufgabendatei unter einem neuen Namen speichern</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Choose, move and resize what is on the arena</source>
        <translation>Auswählen, verschieben und in der Größe ändern, was in der Arena ist</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Drag out a rectangular zone</source>
        <translation>Eine rechteckige Zone aufziehen</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Drag out a round zone from its centre</source>
        <translation>Eine runde Zone von ihrer Mitte aus aufziehen</translation>
    </message>
    <message>
        <source>Checkpoint</source>
        <translation>Kontrollpunkt</translation>
    </message>
    <message>
        <source>Click to place the next checkpoint</source>
        <translation>Klick, um den nächsten Kontrollpunkt zu setzen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Click to place a start, drag to turn it</source>
        <translation>Klick, um einen Start zu setzen, zieh, um ihn zu drehen</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Click to add a point to the line to draw</source>
        <translation>Klick, um der Linie zum Zeichnen einen Punkt hinzuzufügen</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Places on a grid of 0.5</source>
        <translation>Setzt auf ein Raster von 0,5</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Show the task&apos;s starts, zones and walls</source>
        <translation>Die Starts, Zonen und Wände der Aufgabe zeigen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete what is chosen on the arena (Delete)</source>
        <translation>Löschen, was in der Arena gewählt ist (Entf)</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Jetzt prüfen</translation>
    </message>
    <message>
        <source>Check the task as it is now</source>
        <translation>Die Aufgabe so prüfen, wie sie jetzt ist</translation>
    </message>
    <message>
        <source>Tasks of the lesson</source>
        <translation>Aufgaben der Lektion</translation>
    </message>
    <message>
        <source>The task chosen is the one edited</source>
        <translation>Die gewählte Aufgabe wird bearbeitet</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>A new task after this one</source>
        <translation>Eine neue Aufgabe nach dieser</translation>
    </message>
    <message>
        <source>Add task</source>
        <translation>Aufgabe hinzufügen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Kopie</translation>
    </message>
    <message>
        <source>A copy of this task after it</source>
        <translation>Eine Kopie dieser Aufgabe dahinter</translation>
    </message>
    <message>
        <source>Duplicate task</source>
        <translation>Aufgabe kopieren</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Weg</translation>
    </message>
    <message>
        <source>Remove this task from the lesson</source>
        <translation>Diese Aufgabe aus der Lektion entfernen</translation>
    </message>
    <message>
        <source>Remove task</source>
        <translation>Aufgabe entfernen</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Move this task up the list</source>
        <translation>Diese Aufgabe in der Liste nach oben schieben</translation>
    </message>
    <message>
        <source>Move task</source>
        <translation>Aufgabe verschieben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Move this task down the list</source>
        <translation>Diese Aufgabe in der Liste nach unten schieben</translation>
    </message>
    <message>
        <source>Starts (a variant each)</source>
        <translation>Starts (jeder eine Variante)</translation>
    </message>
    <message>
        <source>Starts of the task</source>
        <translation>Starts der Aufgabe</translation>
    </message>
    <message>
        <source>Each start is a variant of the task</source>
        <translation>Jeder Start ist eine Variante der Aufgabe</translation>
    </message>
    <message>
        <source>Remove start</source>
        <translation>Start entfernen</translation>
    </message>
    <message>
        <source>Remove the chosen start</source>
        <translation>Den gewählten Start entfernen</translation>
    </message>
    <message>
        <source>Delete start</source>
        <translation>Start löschen</translation>
    </message>
    <message>
        <source>The Start tool adds a start; double-click one to rename it.</source>
        <translation>Das Werkzeug Start fügt einen Start hinzu; mit einem Doppelklick benennst du einen um.</translation>
    </message>
    <message>
        <source>Zones of the task</source>
        <translation>Zonen der Aufgabe</translation>
    </message>
    <message>
        <source>The zone chosen is the one edited</source>
        <translation>Die gewählte Zone wird bearbeitet</translation>
    </message>
    <message>
        <source>Zone&apos;s name</source>
        <translation>Name der Zone</translation>
    </message>
    <message>
        <source>The name goals give the zone</source>
        <translation>Der Name, mit dem Ziele die Zone nennen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Painted, so the ground sensors see it</source>
        <translation>Aufgemalt, damit die Bodensensoren sie sehen</translation>
    </message>
    <message>
        <source>Whether the zone is painted on the floor</source>
        <translation>Ob die Zone auf den Boden gemalt ist</translation>
    </message>
    <message>
        <source>Zone&apos;s colour (SETPC 0 to 47)</source>
        <translation>Farbe der Zone (SETPC 0 bis 47)</translation>
    </message>
    <message>
        <source>The pen colour the zone is painted in</source>
        <translation>Die Stiftfarbe, in der die Zone gemalt ist</translation>
    </message>
    <message>
        <source>Zone&apos;s colour</source>
        <translation>Farbe der Zone</translation>
    </message>
    <message>
        <source>The colour the number stands for</source>
        <translation>Die Farbe, für die die Zahl steht</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Delete zone</source>
        <translation>Zone löschen</translation>
    </message>
    <message>
        <source>Delete the chosen zone</source>
        <translation>Die gewählte Zone löschen</translation>
    </message>
    <message>
        <source>Draw zones on the arena with the Rectangle and Circle tools; drag a corner to resize one.</source>
        <translation>Zeichne Zonen mit den Werkzeugen Rechteck und Kreis in die Arena; zieh an einer Ecke, um eine größer oder kleiner zu machen.</translation>
    </message>
    <message>
        <source>Add goal</source>
        <translation>Ziel hinzufügen</translation>
    </message>
    <message>
        <source>Offers every kind of goal in the words the pupil reads</source>
        <translation>Bietet jede Art von Ziel mit den Worten an, die die Schülerinnen und Schüler lesen</translation>
    </message>
    <message>
        <source>Goals of the task</source>
        <translation>Ziele der Aufgabe</translation>
    </message>
    <message>
        <source>The goal chosen is the one edited</source>
        <translation>Das gewählte Ziel wird bearbeitet</translation>
    </message>
    <message>
        <source>Remove goal</source>
        <translation>Ziel entfernen</translation>
    </message>
    <message>
        <source>Move goal</source>
        <translation>Ziel verschieben</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>The fields of the goal chosen</source>
        <translation>Die Felder des gewählten Ziels</translation>
    </message>
    <message>
        <source>The task&apos;s arena</source>
        <translation>Die Arena der Aufgabe</translation>
    </message>
    <message>
        <source>The arena as the pupil sees it, edited with the tools above</source>
        <translation>Die Arena, wie die Schülerinnen und Schüler sie sehen, bearbeitet mit den Werkzeugen oben</translation>
    </message>
    <message>
        <source>Task, zones and goals</source>
        <translation>Aufgabe, Zonen und Ziele</translation>
    </message>
    <message>
        <source>The pages of the chosen task&apos;s fields, its zones and its goals</source>
        <translation>Die Seiten mit den Feldern, Zonen und Zielen der gewählten Aufgabe</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>The lesson&apos;s title and the chosen task&apos;s fields and files</source>
        <translation>Der Titel der Lektion und die Felder und Dateien der gewählten Aufgabe</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zonen</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Ziele</translation>
    </message>
    <message>
        <source>The task&apos;s fields and files</source>
        <translation>Die Felder und Dateien der Aufgabe</translation>
    </message>
    <message>
        <source>The task&apos;s zones</source>
        <translation>Die Zonen der Aufgabe</translation>
    </message>
    <message>
        <source>The task&apos;s goals</source>
        <translation>Die Ziele der Aufgabe</translation>
    </message>
    <message>
        <source>Rename start</source>
        <translation>Start umbenennen</translation>
    </message>
    <message>
        <source>Rename zone</source>
        <translation>Zone umbenennen</translation>
    </message>
    <message>
        <source>Paint zone</source>
        <translation>Zone malen</translation>
    </message>
    <message>
        <source>This file has comments inside it, which the task editor does not keep: saving leaves them out (the comment at its top stays).</source>
        <translation>Diese Datei hat Kommentare in ihrem Inneren, die der Aufgabeneditor nicht behält: Beim Speichern fallen sie weg (der Kommentar ganz oben bleibt).</translation>
    </message>
    <message>
        <source>Another task of the lesson cannot be read yet: %1</source>
        <translation>Eine andere Aufgabe der Lektion lässt sich noch nicht lesen: %1</translation>
    </message>
    <message>
        <source>the start</source>
        <translation>der Start</translation>
    </message>
    <message>
        <source>The car stands across wall &apos;%1&apos; here</source>
        <translation>Das Auto steht hier quer über der Wand &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 (cannot be read: %2)</source>
        <translation>%1 (lässt sich nicht lesen: %2)</translation>
    </message>
    <message>
        <source>(hidden)</source>
        <translation>(verborgen)</translation>
    </message>
    <message>
        <source>names zone &apos;%1&apos;, which the task does not have</source>
        <translation>nennt die Zone &apos;%1&apos;, die es in der Aufgabe nicht gibt</translation>
    </message>
    <message>
        <source>new lesson</source>
        <translation>neue Lektion</translation>
    </message>
    <message>
        <source>Task editor - %1[*]</source>
        <translation>Aufgabeneditor - %1[*]</translation>
    </message>
    <message>
        <source>The task cannot be read yet: %1</source>
        <translation>Die Aufgabe lässt sich noch nicht lesen: %1</translation>
    </message>
    <message>
        <source>Choose a solution and wrong programs (Task page) to check the task.</source>
        <translation>Wähl eine Lösung und falsche Programme (Seite Aufgabe), um die Aufgabe zu prüfen.</translation>
    </message>
</context>
<context>
    <name>varnock::TaskForm</name>
    <message>
        <source>Lesson&apos;s title</source>
        <translation>Titel der Lektion</translation>
    </message>
    <message>
        <source>Task&apos;s id (for reports and --task)</source>
        <translation>ID der Aufgabe (für Berichte und --task)</translation>
    </message>
    <message>
        <source>Task&apos;s title</source>
        <translation>Titel der Aufgabe</translation>
    </message>
    <message>
        <source>What the pupil reads</source>
        <translation>Was die Schülerinnen und Schüler lesen</translation>
    </message>
    <message>
        <source>Hints (one a line, offered one by one after failed runs)</source>
        <translation>Hinweise (einer pro Zeile, nacheinander nach Fehlläufen)</translation>
    </message>
    <message>
        <source>Failed runs before the first hint (1 when empty)</source>
        <translation>Gescheiterte Läufe vor dem ersten Hinweis (leer: 1)</translation>
    </message>
    <message>
        <source>The pupil may see the path the solution takes</source>
        <translation>Die Schülerinnen und Schüler dürfen den Weg der Lösung sehen</translation>
    </message>
    <message>
        <source>Tick limit (0.01 s each; 6000 when empty)</source>
        <translation>Zeitlimit in Ticks (je 0,01 s; leer: 6000)</translation>
    </message>
    <message>
        <source>RANDOM&apos;s seed (1 when empty)</source>
        <translation>Startwert von RANDOM (leer: 1)</translation>
    </message>
    <message>
        <source>Words the program must not use</source>
        <translation>Wörter, die das Programm nicht benutzen darf</translation>
    </message>
    <message>
        <source>Words the program must use</source>
        <translation>Wörter, die das Programm benutzen muss</translation>
    </message>
    <message>
        <source>Program lines at most</source>
        <translation>Höchstens Programmzeilen</translation>
    </message>
    <message>
        <source>Wall file (*.wls)</source>
        <translation>Wanddatei (*.wls)</translation>
    </message>
    <message>
        <source>Walls</source>
        <translation>Wände</translation>
    </message>
    <message>
        <source>Floor picture</source>
        <translation>Bodenbild</translation>
    </message>
    <message>
        <source>Picture (*.bmp *.png)</source>
        <translation>Bild (*.bmp *.png)</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>Program (*.txt)</source>
        <translation>Programm (*.txt)</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>%1 ändern</translation>
    </message>
    <message>
        <source>GOTO, RANDOM, …</source>
        <translation>GOTO, RANDOM, …</translation>
    </message>
    <message>
        <source>Change the rules</source>
        <translation>Die Regeln ändern</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Wählen…</translation>
    </message>
    <message>
        <source>Choose a file: %1</source>
        <translation>Eine Datei wählen: %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>No file: %1</source>
        <translation>Keine Datei: %1</translation>
    </message>
    <message>
        <source>Edit walls…</source>
        <translation>Wände bearbeiten…</translation>
    </message>
    <message>
        <source>Open the wall editor on the task&apos;s walls</source>
        <translation>Den Wandeditor mit den Wänden der Aufgabe öffnen</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine Datei</translation>
    </message>
    <message>
        <source>none for the task; each start has its own (%1)</source>
        <translation>keine Datei für die Aufgabe; jeder Start hat seine eigene (%1)</translation>
    </message>
    <message>
        <source>Wrong programs (must fail)</source>
        <translation>Falsche Programme (müssen scheitern)</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Hinzufügen…</translation>
    </message>
    <message>
        <source>Add a program the check expects to fail</source>
        <translation>Ein Programm hinzufügen, das bei der Prüfung scheitern soll</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove the wrong program chosen</source>
        <translation>Das gewählte falsche Programm entfernen</translation>
    </message>
    <message>
        <source>Remove a wrong program</source>
        <translation>Ein falsches Programm entfernen</translation>
    </message>
    <message>
        <source>A wrong program</source>
        <translation>Ein falsches Programm</translation>
    </message>
    <message>
        <source>Add a wrong program</source>
        <translation>Ein falsches Programm hinzufügen</translation>
    </message>
</context>
<context>
    <name>varnock::TaskMenu</name>
    <message>
        <source>&amp;Task</source>
        <translation>&amp;Aufgabe</translation>
    </message>
    <message>
        <source>Open task file…</source>
        <translation>Aufgabendatei öffnen…</translation>
    </message>
    <message>
        <source>Open a task file and its first task</source>
        <translation>Eine Aufgabendatei und ihre erste Aufgabe öffnen</translation>
    </message>
</context>
<context>
    <name>varnock::TaskMouseTool</name>
    <message>
        <source>Add checkpoint</source>
        <translation>Kontrollpunkt hinzufügen</translation>
    </message>
    <message>
        <source>Add a point of the line</source>
        <translation>Einen Punkt der Linie hinzufügen</translation>
    </message>
    <message>
        <source>Add zone</source>
        <translation>Zone hinzufügen</translation>
    </message>
    <message>
        <source>Add start</source>
        <translation>Start hinzufügen</translation>
    </message>
    <message>
        <source>Turn start</source>
        <translation>Start drehen</translation>
    </message>
    <message>
        <source>Move start</source>
        <translation>Start verschieben</translation>
    </message>
    <message>
        <source>Move a point of the line</source>
        <translation>Einen Punkt der Linie verschieben</translation>
    </message>
    <message>
        <source>Move zone</source>
        <translation>Zone verschieben</translation>
    </message>
    <message>
        <source>Resize zone</source>
        <translation>Größe der Zone ändern</translation>
    </message>
    <message>
        <source>Nudge zone</source>
        <translation>Zone ein Stück schieben</translation>
    </message>
    <message>
        <source>Nudge start</source>
        <translation>Start ein Stück schieben</translation>
    </message>
    <message>
        <source>Nudge a point of the line</source>
        <translation>Einen Punkt der Linie ein Stück schieben</translation>
    </message>
    <message>
        <source>Delete zone</source>
        <translation>Zone löschen</translation>
    </message>
    <message>
        <source>Delete start</source>
        <translation>Start löschen</translation>
    </message>
    <message>
        <source>Delete a point of the line</source>
        <translation>Einen Punkt der Linie löschen</translation>
    </message>
</context>
<context>
    <name>varnock::TaskPanel</name>
    <message>
        <source>one more check by your teacher</source>
        <translation>noch eine Prüfung durch deine Lehrkraft</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Check all variants</source>
        <translation>Alle Varianten prüfen</translation>
    </message>
    <message>
        <source>Run the program from every start of the task at full speed, as your teacher grades it</source>
        <translation>Das Programm von jedem Start der Aufgabe aus mit voller Geschwindigkeit laufen lassen, so wie deine Lehrerin oder dein Lehrer es bewertet</translation>
    </message>
    <message>
        <source>No task</source>
        <translation>Keine Aufgabe</translation>
    </message>
    <message>
        <source>Open a task from the Task menu.</source>
        <translation>Öffne eine Aufgabe im Menü Aufgabe.</translation>
    </message>
    <message>
        <source>Start %1 of %2: %3</source>
        <translation>Start %1 von %2: %3</translation>
    </message>
    <message>
        <source>Time: %1 of %2</source>
        <translation>Zeit: %1 von %2</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Zeit: %1</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>Zeitlimit: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Stopped&lt;/b&gt; — %1</source>
        <translation>&lt;b&gt;Angehalten&lt;/b&gt; — %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Solved&lt;/b&gt; — %1 of %2 points in %3</source>
        <translation>&lt;b&gt;Gelöst&lt;/b&gt; — %1 von %2 Punkten in %3</translation>
    </message>
    <message>
        <source>&lt;br&gt;This start is solved. Check all variants to try every start.</source>
        <translation>&lt;br&gt;Dieser Start ist gelöst. Prüf alle Varianten, um jeden Start auszuprobieren.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Not yet&lt;/b&gt;</source>
        <translation>&lt;b&gt;Noch nicht&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>One more hint from your teacher</source>
        <translation>Noch ein Hinweis von deiner Lehrkraft</translation>
    </message>
    <message>
        <source>Played back: %1 of %2</source>
        <translation>Abgespielt: %1 von %2</translation>
    </message>
    <message>
        <source>%1&lt;b&gt;Hint %2:&lt;/b&gt; %3</source>
        <translation>%1&lt;b&gt;Hinweis %2:&lt;/b&gt; %3</translation>
    </message>
    <message>
        <source>a hint</source>
        <translation>einen Hinweis</translation>
    </message>
    <message>
        <source>%1 hints</source>
        <translation>%1 Hinweise</translation>
    </message>
    <message>
        <source>a run that fails</source>
        <translation>einem Lauf, der nicht klappt</translation>
    </message>
    <message>
        <source>%1 runs that fail</source>
        <translation>%1 Läufen, die nicht klappen</translation>
    </message>
    <message>
        <source>Your teacher has %1 for you after %2.</source>
        <translation>Nach %2, hat deine Lehrkraft %1 für dich.</translation>
    </message>
    <message>
        <source>No hints left</source>
        <translation>Keine Hinweise mehr</translation>
    </message>
    <message>
        <source>Hint (1 left)</source>
        <translation>Hinweis (noch 1)</translation>
    </message>
    <message>
        <source>Hint (%1 left)</source>
        <translation>Hinweis (noch %1)</translation>
    </message>
    <message>
        <source>Met: %1</source>
        <translation>Geschafft: %1</translation>
    </message>
    <message>
        <source>Broken: %1</source>
        <translation>Verfehlt: %1</translation>
    </message>
    <message>
        <source>Pending: %1</source>
        <translation>Noch offen: %1</translation>
    </message>
    <message>
        <source>What the task asks</source>
        <translation>Was die Aufgabe verlangt</translation>
    </message>
    <message>
        <source>The verdict of the last run; Tab reaches its link to the program line, Enter follows it</source>
        <translation>Das Ergebnis des letzten Laufs; mit der Tabulatortaste erreichst du den Link zur Programmzeile, mit der Eingabetaste folgst du ihm</translation>
    </message>
    <message>
        <source>A goal of the task</source>
        <translation>Ein Ziel der Aufgabe</translation>
    </message>
</context>
<context>
    <name>varnock::TaskPlayback</name>
    <message>
        <source>Checkpoint %1 (&apos;%2&apos;) passed %3</source>
        <translation>Kontrollpunkt %1 (&apos;%2&apos;) erreicht %3</translation>
    </message>
    <message>
        <source>%1: kept, decided %2</source>
        <translation>%1: eingehalten, das stand %2 fest</translation>
    </message>
    <message>
        <source>Here the run leaves the path of the solution, %1</source>
        <translation>Hier verlässt der Lauf den Weg der Lösung, %1</translation>
    </message>
</context>
<context>
    <name>varnock::TaskProgress</name>
    <message>
        <source>Save your program to keep what its runs solve.</source>
        <translation>Speichere dein Programm, damit festgehalten wird, was seine Läufe lösen.</translation>
    </message>
    <message>
        <source>Your progress is not kept: %1.</source>
        <translation>Dein Fortschritt wird nicht festgehalten: %1.</translation>
    </message>
</context>
<context>
    <name>varnock::TaskSession</name>
    <message>
        <source>%1 has no task</source>
        <translation>%1 hat keine Aufgabe</translation>
    </message>
    <message>
        <source>%1 has no task with the id %2</source>
        <translation>%1 hat keine Aufgabe mit der ID %2</translation>
    </message>
    <message>
        <source>The arena was changed during the run, so the run does not count.</source>
        <translation>Die Arena wurde während des Laufs geändert, deshalb zählt der Lauf nicht.</translation>
    </message>
    <message>
        <source>You changed the program during the run, so the run does not count.</source>
        <translation>Du hast das Programm während des Laufs geändert, deshalb zählt der Lauf nicht.</translation>
    </message>
    <message>
        <source>You stopped the run before its end, so it was not judged.</source>
        <translation>Du hast den Lauf vor seinem Ende angehalten, deshalb wurde er nicht bewertet.</translation>
    </message>
</context>
<context>
    <name>varnock::TaskSheetPrint</name>
    <message>
        <source>Print task sheet…</source>
        <translation>Aufgabenblatt drucken…</translation>
    </message>
    <message>
        <source>Print the task open: its text, goals and arena</source>
        <translation>Druck die offene Aufgabe: ihren Text, ihre Ziele und ihre Arena</translation>
    </message>
    <message>
        <source>Print the lesson&apos;s sheets…</source>
        <translation>Blätter der Lektion drucken…</translation>
    </message>
    <message>
        <source>Print a sheet for every task of the lesson open</source>
        <translation>Druck ein Blatt für jede Aufgabe der offenen Lektion</translation>
    </message>
    <message>
        <source>Open a task first: Task → Open task file…</source>
        <translation>Öffne zuerst eine Aufgabe: Aufgabe → Aufgabendatei öffnen…</translation>
    </message>
    <message>
        <source>The task sheets could not be printed: %1</source>
        <translation>Die Aufgabenblätter konnten nicht gedruckt werden: %1</translation>
    </message>
</context>
<context>
    <name>varnock::TextSize</name>
    <message>
        <source>Larger text</source>
        <translation>Größere Schrift</translation>
    </message>
    <message>
        <source>Make the text of the editor, the messages, the Problems list and the task larger</source>
        <translation>Die Schrift im Editor, in den Nachrichten, in der Problemliste und in der Aufgabe größer machen</translation>
    </message>
    <message>
        <source>Smaller text</source>
        <translation>Kleinere Schrift</translation>
    </message>
    <message>
        <source>Make the text of the panes smaller</source>
        <translation>Die Schrift in den Feldern kleiner machen</translation>
    </message>
    <message>
        <source>Normal text size</source>
        <translation>Normale Schriftgröße</translation>
    </message>
    <message>
        <source>Give the text of the panes its usual size (in the arena, Ctrl+0 fits the arena)</source>
        <translation>Die Schrift in den Feldern wieder normal groß machen (in der Arena passt Strg+0 die Arena ein)</translation>
    </message>
    <message>
        <source>Large interface</source>
        <translation>Große Oberfläche</translation>
    </message>
    <message>
        <source>Draw the whole window larger, for a projector, from the next start</source>
        <translation>Das ganze Fenster größer zeichnen, für einen Beamer, ab dem nächsten Start</translation>
    </message>
    <message>
        <source>The whole window is drawn larger from the next start of the simulator.</source>
        <translation>Ab dem nächsten Start des Simulators wird das ganze Fenster größer gezeichnet.</translation>
    </message>
    <message>
        <source>The window is drawn at its usual size from the next start of the simulator.</source>
        <translation>Ab dem nächsten Start des Simulators wird das Fenster wieder in normaler Größe gezeichnet.</translation>
    </message>
</context>
<context>
    <name>varnock::Timeline</name>
    <message>
        <source>Timeline of the run</source>
        <translation>Zeitleiste des Laufs</translation>
    </message>
    <message>
        <source>The ticks of the last run, with its wall touches, checkpoints and goals decided. The arrow keys choose the next or the last tick, Page Up and Page Down a second back or on, Home and End the ends</source>
        <translation>Die Ticks des letzten Laufs, mit seinen Wandberührungen, Kontrollpunkten und entschiedenen Zielen. Mit den Pfeiltasten wählst du den nächsten oder vorigen Tick, mit Bild auf und Bild ab gehst du eine Sekunde zurück oder vor, mit Pos1 und Ende an den Anfang oder ans Ende</translation>
    </message>
</context>
<context>
    <name>varnock::UndoActions</name>
    <message>
        <source>Redo the change undone last</source>
        <translation>Die zuletzt rückgängig gemachte Änderung wiederholen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Undo: %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo: %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
</context>
<context>
    <name>varnock::VariantCheck</name>
    <message>
        <source>not solved</source>
        <translation>nicht gelöst</translation>
    </message>
    <message>
        <source>the program could not be written to a temporary folder</source>
        <translation>das Programm konnte nicht in einen temporären Ordner geschrieben werden</translation>
    </message>
</context>
<context>
    <name>varnock::VariantResultsList</name>
    <message>
        <source>the task</source>
        <translation>die Aufgabe</translation>
    </message>
    <message>
        <source>solved</source>
        <translation>gelöst</translation>
    </message>
    <message>
        <source>checking every start…</source>
        <translation>jeder Start wird geprüft…</translation>
    </message>
    <message>
        <source>the check could not be made: %1</source>
        <translation>die Prüfung war nicht möglich: %1</translation>
    </message>
    <message>
        <source>Results of every start</source>
        <translation>Ergebnisse aller Starts</translation>
    </message>
    <message>
        <source>A row for each start of the task. Enter puts that start in the arena</source>
        <translation>Eine Zeile für jeden Start der Aufgabe. Mit der Eingabetaste kommt dieser Start in die Arena</translation>
    </message>
</context>
<context>
    <name>varnock::VidizavLexer</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Schlüsselwort</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>varnock::ViewCamera</name>
    <message>
        <source>Fit arena</source>
        <translation>Arena einpassen</translation>
    </message>
    <message>
        <source>Follow car</source>
        <translation>Dem Auto folgen</translation>
    </message>
    <message>
        <source>Keep the car in sight as it drives</source>
        <translation>Das Auto beim Fahren im Blick behalten</translation>
    </message>
    <message>
        <source>Centre on car</source>
        <translation>Auto in die Mitte</translation>
    </message>
    <message>
        <source>Put the car in the middle of the view</source>
        <translation>Das Auto in die Mitte der Ansicht stellen</translation>
    </message>
    <message>
        <source>Show the whole floor and every wall (Ctrl+0 in the arena)</source>
        <translation>Den ganzen Boden und alle Wände zeigen (Strg+0 in der Arena)</translation>
    </message>
</context>
<context>
    <name>varnock::WallEditHistory</name>
    <message>
        <source>Undo the last change of the walls</source>
        <translation>Die letzte Änderung der Wände rückgängig machen</translation>
    </message>
</context>
<context>
    <name>varnock::WallEditorCommand</name>
    <message>
        <source>Wall editor</source>
        <translation>Wandeditor</translation>
    </message>
    <message>
        <source>Open the wall editor</source>
        <translation>Den Wandeditor öffnen</translation>
    </message>
</context>
<context>
    <name>varnock::WallEditorWindow</name>
    <message>
        <source>Wall file(*.wls)</source>
        <translation>Wanddatei(*.wls)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>New wall set</source>
        <translation>Neue Wände</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open a wall file</source>
        <translation>Eine Wanddatei öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Merken</translation>
    </message>
    <message>
        <source>Save the wall file</source>
        <translation>Die Wanddatei speichern</translation>
    </message>
    <message>
        <source>SavAs</source>
        <translation>Als…</translation>
    </message>
    <message>
        <source>Save the walls under a new name</source>
        <translation>Die Wände unter einem neuen Namen speichern</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Close the wall editor</source>
        <translation>Den Wandeditor schließen</translation>
    </message>
    <message>
        <source>BG</source>
        <translation>Boden</translation>
    </message>
    <message>
        <source>Load a floor picture for this view</source>
        <translation>Ein Bodenbild für diese Ansicht laden</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Neu+</translation>
    </message>
    <message>
        <source>Add wall</source>
        <translation>Wand hinzufügen</translation>
    </message>
    <message>
        <source>Add a wall</source>
        <translation>Eine Wand hinzufügen</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Weg</translation>
    </message>
    <message>
        <source>Delete wall</source>
        <translation>Wand löschen</translation>
    </message>
    <message>
        <source>Delete the selected wall</source>
        <translation>Die ausgewählte Wand löschen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>X POS</source>
        <translation>X-POS</translation>
    </message>
    <message>
        <source>Y POS</source>
        <translation>Y-POS</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Change wall</source>
        <translation>Wand ändern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Line walls up on a grid of 0.5</source>
        <translation>Wände an einem Raster von 0,5 ausrichten</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Show every wall and the floor</source>
        <translation>Alle Wände und den Boden zeigen</translation>
    </message>
    <message>
        <source>Left button: click a wall to choose it, drag it to move it, drag an end to turn it. Right button: move the view.</source>
        <translation>Linke Maustaste: Klick auf eine Wand, um sie auszuwählen, zieh sie, um sie zu verschieben, zieh an einem Ende, um sie zu drehen. Rechte Maustaste: Ansicht verschieben.</translation>
    </message>
    <message>
        <source>Open wall file</source>
        <translation>Wanddatei öffnen</translation>
    </message>
    <message>
        <source>Save wall file</source>
        <translation>Wanddatei speichern</translation>
    </message>
    <message>
        <source>Floor picture</source>
        <translation>Bodenbild</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Bild (*.bmp)</translation>
    </message>
    <message>
        <source>Rename wall</source>
        <translation>Wand umbenennen</translation>
    </message>
    <message>
        <source>Walls on the floor</source>
        <translation>Wände auf dem Boden</translation>
    </message>
    <message>
        <source>The walls seen from above. Delete removes the chosen wall; the arrow keys move the floor, + and - zoom</source>
        <translation>Die Wände von oben. Entf löscht die gewählte Wand; mit den Pfeiltasten verschiebst du den Boden, mit + und - zoomst du</translation>
    </message>
    <message>
        <source>Walls</source>
        <translation>Wände</translation>
    </message>
    <message>
        <source>Every wall of the set; the one chosen is edited in the fields below</source>
        <translation>Alle Wände des Satzes; die gewählte bearbeitest du in den Feldern darunter</translation>
    </message>
    <message>
        <source>Wall name</source>
        <translation>Name der Wand</translation>
    </message>
    <message>
        <source>The name of the chosen wall, as the walls goal of a task names it</source>
        <translation>Der Name der gewählten Wand, so wie ihn das Wände-Ziel einer Aufgabe nennt</translation>
    </message>
    <message>
        <source>X position</source>
        <translation>X-Position</translation>
    </message>
    <message>
        <source>Across the floor, of the wall&apos;s middle, from -20 (left) to 20, in floor units</source>
        <translation>Wo die Mitte der Wand quer über den Boden liegt, von -20 (links) bis 20, in Bodeneinheiten</translation>
    </message>
    <message>
        <source>Y position</source>
        <translation>Y-Position</translation>
    </message>
    <message>
        <source>Down the floor, of the wall&apos;s middle, from -20 (top) to 20, in floor units</source>
        <translation>Wo die Mitte der Wand von oben nach unten liegt, von -20 (oben) bis 20, in Bodeneinheiten</translation>
    </message>
    <message>
        <source>Wall length</source>
        <translation>Länge der Wand</translation>
    </message>
    <message>
        <source>From end to end, in floor units</source>
        <translation>Von einem Ende zum anderen, in Bodeneinheiten</translation>
    </message>
    <message>
        <source>Turned counter-clockwise, in degrees</source>
        <translation>Gegen den Uhrzeigersinn gedreht, in Grad</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>How large the floor is shown</source>
        <translation>Wie groß der Boden gezeigt wird</translation>
    </message>
</context>
<context>
    <name>varnock::WallMouseTool</name>
    <message>
        <source>Move wall</source>
        <translation>Wand verschieben</translation>
    </message>
    <message>
        <source>Turn wall</source>
        <translation>Wand drehen</translation>
    </message>
</context>
</TS>
