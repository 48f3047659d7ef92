<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Checker</name>
    <message>
        <source>The first program line must be the header 10 REM &quot;VIDIZAV&quot;: without it Run does nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This line comes before the header VIDIZAV, so Run does nothing: the header must be the first program line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This line is too short to be a program line, so it is skipped: write it like {0}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A program line has three parts, the number, REM and the statement in double quotes: write it like {0}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This line has no line number, so it is skipped: put a free number in front, like {0}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This line has no line number, so it is skipped, and no number is free between {0} and {1}: number the lines 10 apart, then give this one a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An invisible mark (a byte order mark) at the start of the file spoils this line: save the file without it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave a blank between REM and the quote: {0}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The statement is missing: write it in double quotes after REM, like {0}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} is not a line number, so this line is skipped: use a whole number like 20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REM must be written in capitals: {0} → REM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REM is missing after the line number: write {0}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the statement in double quotes &quot;, not single quotes &apos;: write {0}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} are curly quotes from a word processor, and the robot knows only straight quotes &quot;, so this line is skipped: write {1}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the statement in double quotes: write {0}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The closing quote &quot; at the end of the statement is missing: write {0}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no statement between the quotes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This quote ends the statement too early: a statement cannot hold text in quotes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing may touch the closing quote: leave a blank before {0}, or start a comment with ;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The statement starts with REM, so the whole line is skipped: to make it run, write {0}; for a comment, start the line with ;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This line is skipped: write it like {0}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Here is an invisible special space ({0}), and the robot does not count it as a blank: delete it and type an ordinary space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} is a dash, not a minus, and the robot does not know it: type the minus key - instead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The robot does not know the character {0}: use the capital letters A to Z, digits and signs like + - * /</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A statement starts with a word like PRINT or FD: this line does nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} is not a statement, so this line does nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} is not a statement, so this line {1}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The robot leaves out blanks and reads {0} as {1}, so this line {2}: write {3}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keywords must be written in capitals: {0} → {1}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Functions must be written in capitals: {0} → {1}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variables must be written in capitals: {0} → {1}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} is not understood: words are written in capitals, and variables are single letters A to Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The robot does not know the name {0}: a variable is one capital letter, A to Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines have numbers, not names, so the robot does not know {0}: write the number of the line, like {1}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} cannot hold a number: a variable is one capital letter, like A = 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text in quotes does not work here: statements work only with numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} = needs a number after it: write it like {0} = 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} needs a number: write it like {1}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} needs two numbers with a comma between them: write it like {1}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FOR needs a variable A to Z after it: write it like FOR I = 1 TO 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FOR needs = and a start value after its variable: write it like FOR I = 1 TO 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FOR needs TO and an end value: write it like FOR I = 1 TO 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FOR always counts up by 1, so {0} is left out: take it away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IF needs THEN and a line number: write it like {0}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IF needs a condition before THEN: write it like IF X &gt; 3 THEN 60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>THEN must be followed by a line number: {0}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no ELSE, so {0} is left out: put {1} on the next line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEXT needs the letter of its loop: write it like NEXT I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLAY needs pairs of digits: write it like PLAY 1333538A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} is not a note digit: PLAY takes 0 to 9 and A to F, so {0} counts as 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLAY plays pairs of digits, so the last digit {0} is left out: give it a partner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} takes nothing after it, so {1} is left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The robot does not know the sign {0}: write {1}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something is missing after {0}: write a number or a name after it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The robot does not understand {0} here and counts it as 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} needs the number of its sensor, {1}: write it like {2}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} needs brackets: without them the robot works out {1}. Write {2}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The robot takes {0} for the closing bracket: write ) here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The robot does not understand {0} here, so it leaves out the rest of the statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A number starting with 0 is counted in eights (octal), with the digits 0 to 7 only, so {0} counts as {1}: write it without the 0 in front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The robot knows only whole numbers, so {0} counts as {1}: write {2} or {3}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In {0} the letter O stands for a zero, and the robot does not read it as a number: write {1}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In {0} the x must be small to make a number in hexadecimal: write {1}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A comment goes after the closing quote, so {0} is left out of the statement: write {1}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A line holds only one statement, so {0} is left out: put {1} on a line of its own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The statement is longer than 128 characters, so the robot cuts off the rest: make it shorter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This line is skipped, so it works as a comment: to make that plain, write it like {0}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ; does not switch this line off: it still runs. A ; starts a comment only after the statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the statement in quotes runs, so {0} is left out: start a comment with ;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line {0} is below 0, so the program never gets there: use numbers from 0 to 32767</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line numbers go up to 32767: {0} counts as {1}, so after this line the program goes on at line {2}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line numbers go up to 32767: {0} counts as {1}, so the program ends after this line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line {0} is used twice: only the first one, on text line {1}, runs{2}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line {0} comes after line {1} in the text, so the program never gets here: put the lines in order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line {0} does not exist: the jump goes on at line {1}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line {0} does not exist: the program ends here when it jumps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEXT {0} has no FOR {0}, so it does not know where its loop starts: put a line like FOR {0} = 1 TO 10 before it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FOR {0} has no NEXT {0}, so the lines after it run only once: put NEXT {0} after the lines to repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This FOR {0} starts inside the loop of FOR {0} on line {1}, and both count with {0}, so the loops get mixed up: use another letter, like FOR {2}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FOR counts up by 1 only, so from {0} to {1} the lines after it run just once: count up, like {2}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} is one word: write it without the blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} is one sign: write it without the blank, or the robot reads two signs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The robot leaves out blanks and reads {0} as one number, {1}: take out the blank, or put a comma or a sign like + between the numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The robot leaves out blanks and reads {0} as {1}, so this line {2}: to give {3} a number, write {4}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A number starting with 0 is counted in eights (octal), so {0} counts as {1}: write {2} without the 0 in front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} is bigger than 32767, the biggest number the robot knows: it counts as {1}{2}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} {1} does nothing: {0} needs a number from {2} to 32767</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} takes {1} to {2}, so {3} counts as {4}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} takes {1} to {2}, and other numbers go round again from {1}, so {3} counts as {4}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no voice clip {0}, so nothing is heard: the clips are 0 to 93, 100 to 193 and 300 to 393</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} comes out bigger than 32767 or smaller than -32768, which the robot cannot count, so it gets {1} instead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A division by zero gives 0: divide by another number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} is a part of the real robot that this car does not have, so it always counts as {1}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} is 0 or {1}, never {2}, so this condition is never true: compare it with 0 or {1}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} is 0 or {1}, never {2}, so this condition is always true: compare it with 0 or {1}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AND and OR work before = &lt; and &gt;, so this does not mean what it looks like: put each comparison in brackets, like {0}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This ) has no ( before it: the robot leaves it out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program runs on from line {0} into the subroutine at line {1}, so the subroutine runs once more: put an END before it, like {2}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lines from line {0} on never come to a RETURN, so the program does not come back after this GOSUB: end the subroutine with RETURN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing leads to line {0}: the line before it {1}, and no GOTO, GOSUB or THEN goes here, so it never runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} is never given a number, so it is always 0: set it first, like {0} = 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. Did you mean {0}?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: start it with a word like FD, PRINT or GOTO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a no-break space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a narrow no-break space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a zero-width space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a byte order mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a thin space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a special space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} and {1}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write IF X &gt; 3 THEN 60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>put {0} on a line of its own and write that line&apos;s number after THEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write IF {0} THEN {1}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, which counts as {0}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COLOR3 (left), COLOR4 (middle) or COLOR5 (right)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JKX, or JK0 to JK5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, which is always 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, so this line does nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jumps to another line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>goes back after its GOSUB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>goes on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: give this one a free number, like {0}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the digit 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>does nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>drives the car backwards until it is told to stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>drives the car backwards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>says the time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>drives the car forwards until it is told to stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>drives the car forwards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>starts a loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>calls a subroutine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jumps to another line when a condition holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>changes the key of the tunes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>switches the LEDs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turns the car left until it is told to stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turns the car left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sets the speeds of the wheels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>counts on a loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plays a tune</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>writes a number in the message pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lifts the pen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>puts the pen down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turns the car right until it is told to stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turns the car right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>goes back to the line after the last GOSUB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stops the car</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sets the width of the pen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sets the colour of the pen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fills the floor with a colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>puts the car somewhere else</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>says a word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>waits</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>## The VIDIZAV language in one page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A program is plain text, one program line per text line: a line number,
the word `REM`, and the statement in double quotes. The first line numbered
0 or more must be the header `VIDIZAV`. A text line that is no program line
is skipped, and so is a program line with a slip in it (`rem` in small
letters, a missing quote), without a word: `varnock-sim check FILE.txt` says
which lines and why.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A `;` outside the quotes separates the parts of a line, like a blank, so
after the statement it starts a comment. Lines of plain text, such as the
`;` lines of the examples, are skipped as comments. But a `;` in front of a
line number does not switch a program line off: `; 20 REM &quot;FD 50&quot;` still
runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One statement runs per tick (0.01 s). Lines are found by number: after a
statement the program goes on with the first line numbered one more or
higher, in the order the lines stand in the text. Numbers are whole numbers
from -32768 to 32767 and wrap around (32767 + 1 is -32768); variables are the
26 letters `A` to `Z`, all 0 when a run starts. True is -1, false 0; any
value other than 0 counts as true. A division by zero gives 0. Keywords,
functions and variables are written in capitals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>**Statements**</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>| Statement | What it does |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>| `A = expr` | sets a variable |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>| `PRINT expr` | writes `&gt; value &lt;` to the message pane |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>| `GOTO n`, `END` | jumps to line n; ends the program (so does `GOTO 0`) |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>| `IF cond THEN n` | jumps to line n when cond is not 0 (only a line number may follow THEN) |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>| `FOR v = a TO b` ... `NEXT v` | counts v from a up to b; the body runs at least once |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>| `GOSUB n`, `RETURN` | calls the subroutine at line n (up to 100 deep), returns after the GOSUB |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>| `WAIT n` | waits n ticks |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>| `FD n`, `BK n`, `LT n`, `RT n` | drives forward, back, turns left or right for n ticks, then brakes |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>| `FDX`, `BKX`, `LTX`, `RTX`, `STX` | drives or turns until told otherwise; STX brakes |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>| `MOTOR l, r` | sets the wheel speeds, -255 to 255 each |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>| `SETXY x, y` | puts the car at floor pixel (x, y) from the centre, -256 to 256, y up |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>| `PD`, `PU` | pen down (the car draws its track), pen up |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>| `SETPC c`, `SETW w`, `SETBG c` | pen colour 0 to 47, pen width, fills the floor with colour c |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>| `LED n` | the three LEDs from the low three bits of n; a 0 bit lights its LED |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>| `PLAY digits` | plays pairs of note and length digits (hexadecimal) and waits for the tune |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>| `KEY k` | moves the tunes of PLAY k notes up the scale, 0 to 7 |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>| `VOICEX n` | says clip n: 0 to 93 (male voice), 100 to 193 (female), 300 to 393 (your WAV folder) |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>| `CLOCK` | says the time and waits until it has |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>| `REM` | nothing |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>**Functions**</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>| Function | Value |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>| `JKX` | the sensor port: bit 0, 1, 2 are 1 while the left, front, right bumper touches nothing; bit 3, 4, 5 are 1 while the left, middle, right ground sensor sees a dark floor |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>| `JK0`, `JK1`, `JK2`, `JK3`, `JK4`, `JK5` | one bit of JKX: 0, or 1, 2, 4, 8, 16, 32 |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>| `COLOR3`, `COLOR4`, `COLOR5` | colour class (0 black, 1 white, 2 to 73) under the left, middle, right ground sensor |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>| `COMPASS` | the car&apos;s heading in degrees, 0 up the screen, clockwise |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>| `RANDOM(n)` | a random number from 0 to n - 1 |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>| `SIN(x)`, `COS(x)` | 128 + 127 sin(x degrees), rounded: 1 to 255 |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>| `HOUR`, `MINUTE`, `SECOND` | the computer&apos;s clock |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>| `RECO` | the spoken command heard in the last second: 1 Hello, 2 Forward, 3 Back, 4 Left, 5 Right, 6 What song can you sing, 7 What time is it; else 0 |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>| `0x1F`, `017` | numbers in hexadecimal (0x) and octal (a leading 0) |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>**Operators, from loosest to tightest.** Each level groups to the right, and
the order is unusual: `AND` and `OR` bind tighter than `*`, and all
comparisons are looser than `+`.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>| Level | Operators |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>| 1 | `=`, `&lt;&gt;` |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>| 2 | `&lt;`, `&gt;` |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>| 3 | `&gt;=`, `&lt;=` |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>| 4 | `+`, `-` |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>| 5 | `*`, `/` |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>| 6 | `OR`, `AND` (bitwise) |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>| 7 | `-x`, `NOT x` (bitwise) |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>So `2 * 3 OR 4` is 14, `10 - 2 - 3` is 11, and `A = 1 AND B = 2` means
`A = ((1 AND B) = 2)`: write conditions with brackets, `(A = 1) AND (B = 2)`.
`NOT` flips every bit: `NOT 0` is -1, but `NOT 8` is -9, which is still true.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More programs are in `examples/`; `square.txt` and `maze.txt` go with the
wall files of the same names (the &quot;Wall&quot; button, or `run --walls`).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnock::SpeechBar</name>
    <message>
        <source>Microphone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heard: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnock::VariantResultsList</name>
    <message>
        <source>the task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>solved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>checking every start…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the check could not be made: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
