<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
    <name>CommandLine</name>
    <message>
        <source>- names standard input, which can be read once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the programs; - reads one from standard input, named &lt;stdin&gt; in the findings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read {0}: it is a link that leads out of the folder {1}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0}: no program to grade: no .txt file in it, and none named after a task in the folders inside it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read the folder: {0}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no task of this lesson is called {0}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a second program for the task {0}; the first by name is graded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0}; its runs are left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--at needs a time from 00:00 to 23:59, not &quot;{0}&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the time to announce (default: the computer&apos;s clock)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>writes the announcement into FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read standard input: {0}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read standard input: it holds more than {0}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs a program on the simulated car without a window and prints what it writes to the message pane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists the walls of a wall file: name, X, Y, width and angle, separated by tabs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makes the byte image of a program that the robot receives.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sends a program to the robot over a serial port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the note string and the MIDI stream of a PLAY statement; --wav renders the melody.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the voice clips of the talking clock.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recognises spoken commands in a recording and prints each phrase heard with its RECO code; exits 1 when it hears none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points out the lines of programs that will not run as written, one line per finding: FILE:LINE:COLUMN: error or warning: message. Exits 1 when a program has an error, 2 when a file cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grades programs against the tasks of a task file: each program runs under every task it is graded against, in every variant, and every goal is judged; a pupil&apos;s folder hands in a program per task, named after it. Exits 1 when a program did not solve a task or a pupil did not hand one in, 2 when a file cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Works on task files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checks a task file: reads it, and runs each task&apos;s solution, which must solve every variant, and its wrong programs, which must not. Exits 1 when one does not, 2 when a file cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Varnock Simulation Robot simulates a small two-wheeled robot car that runs programs in VIDIZAV, a line-numbered BASIC. Without a command it opens the simulator&apos;s window, with the program FILE.txt when given. The commands work without a window or a display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prints this help and exits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prints the version and exits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a program to open in the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a task file to open in the window, with its first task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the task of --task&apos;s file to open, by its id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the help of a command, or of varnock-sim itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the command&apos;s words, such as run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each command tells more with &quot;{0} help COMMAND&quot; or &quot;{0} {1}COMMAND --help&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the serial port the robot is on, such as /dev/ttyUSB0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the program; - reads it from standard input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; usage: {0}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option {0}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument {0}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing {0}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing COMMAND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command {0}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the output: {0}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--task opens a task in the window and takes no command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command {0} (commands: {1}; or a program FILE.txt to open)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write {0}: it would replace the input {1}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0}: no task &apos;{1}&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the lesson&apos;s task file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the pupils&apos; programs, or folders of them: a folder&apos;s .txt files are graded in the order of their names, and each folder inside it is a pupil whose files are named after the tasks they are handed in for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grades only the task with this id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>runs on N processes (default: one a core); the results do not depend on it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>writes the report into FILE; - writes it to standard output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keeps each run&apos;s trace and arena picture in FOLDER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give either -o FILE or --hex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>writes the image into FILE; - writes it to standard output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prints the image in hex, 16 bytes to a line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the speech model&apos;s folder, holding en-us, cmudict-en-us.dict and en-us.lm.bin (default: those of package pocketsphinx-en-us)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>writes each utterance heard, with its scores, to stderr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give either DIGITS or --string NOTES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--key goes with DIGITS, not with --string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing DIGITS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIGITS needs at least one pair of digits, as after PLAY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moves the notes K steps up the scale, as KEY K does (0 to 7, default 0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a note string, such as c#5,N60,I130, instead of DIGITS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>renders the melody with the General MIDI soundfont into FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the hex digits after PLAY: a note and a length for each note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>needs a whole number from {0} to {1}, not &quot;{2}&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>needs one of {0}, not &quot;{1}&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0}: no task &apos;{1}&apos;; its tasks are {2}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>task &apos;{0}&apos; has no variant &apos;{1}&apos;: it has none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>task &apos;{0}&apos; has no variant &apos;{1}&apos;; its variants are {2}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no VIDIZAV header: nothing to run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped after {0} ticks: the program was still running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stops the run after N ticks of 0.01 s (default 100000)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RANDOM draws the same numbers on every run with the same N; without it they differ from run to run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>writes each statement and each operation on the car to stderr: tick T: ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ends the output with one JSON line: ticks, running, vars, x, z, heading, wall, color, bright, jkx, leds, pen_down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>puts these walls in the arena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the floor picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>saves the floor with the pen&apos;s tracks when the run ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plays the sounds on the sound card and ticks in real time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>runs in the place of a task, as grading does: its arena, start, seed, clock and spoken commands, on after END until the car is at rest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the task of --task&apos;s file, by its id (default: the first)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the task&apos;s variant, by its name (default: the first)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the task file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the wall file</source>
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
    <name>Simulator</name>
    <message>
        <source>The car&apos;s physics went wrong; the car was put back at the start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out 1 wall that lies beyond {0} units or has a number that is not finite.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out {0} walls that lie beyond {1} units or have numbers that are not finite.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tasks</name>
    <message>
        <source>entered zone &apos;{0}&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kept {0} from zone &apos;{1}&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keep out of zone &apos;{0}&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>checkpoints {0} of {1}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} of {1} checkpoints in order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0}, next &apos;{1}&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0}, {1} from it at the closest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pass {0} in order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ink on the line {0}%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ink covers {0}% of the line (at least {1}%), {2}% of the ink lies off it (at most {3}%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>draw the line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ended after {0}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} of {1}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>still running after {0} ticks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ended after {0} ticks (at most {1})</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end the program in time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>colour {0}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0}% of ticks on {1} (at least {2}%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keep the middle sensor on {0} for {1}% of the time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heading {0} off {1} (at most {2})</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} off at its closest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>face {0} degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEDs {0}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} outside zone &apos;{1}&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set the LEDs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0}, ... ({1} lines)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>printed {0} of {1}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>printed it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a line containing &apos;{0}&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line &apos;{0}&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>never printed {0}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>printed {0}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>never printed {0}; printed {1}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} instead of {1}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print {0}, in order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>never print a line containing &apos;{0}&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>never print &apos;{0}&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print a line containing &apos;{0}&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print &apos;{0}&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ahead of the car</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>behind the car</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to the car&apos;s right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to the car&apos;s left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inside zone &apos;{0}&apos; ({1} from its edge)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} from zone &apos;{1}&apos;, {2}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>after being inside it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} at its closest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stop in zone &apos;{0}&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reach zone &apos;{0}&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heard {0}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heard {0} in zone &apos;{1}&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heard no {0}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heard {0} only outside zone &apos;{1}&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>make a sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>make a sound in zone &apos;{0}&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>never measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} for fewer than {1} ticks in a row: {2} at most</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at best {0}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0}, but the car had not stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} = {1} (wanted {2})</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} ends as {1}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} touch (at most {1})</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} touches (at most {1})</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>touch no wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>touch walls at most {0} times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the run failed: its grading process {0}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>variant &apos;{0}&apos;: {1}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} is written with {1}: name {1}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a rule names a statement ({0}), a function or sensor ({1}) or an operator ({2})</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line {0} uses {1}, which this task forbids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the program must use {0}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the program has {0} lines, at most {1} allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>check finds an error at text line {0}:{1}: {2}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no VIDIZAV header: the program did not run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} degree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at {0} s (tick {1})</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} {1}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line {0}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0}; {1} was running {2}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>was killed at its job&apos;s limit of {0} s of processor time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>was killed after using no processor time for {0} s (stopped, or waiting for what never came)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>was killed by signal {0} ({1})</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ended with status {0}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped in the middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>died before it started</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Walls</name>
    <message>
        <source>Wall Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The content of Wall file has been changed,
save it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The content of Wall file {0} has been changed,
save it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnock::Arena</name>
    <message>
        <source>Floor picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap file (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall file(*.wls)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The walls of %1 are in the arena; the car is back at its start and the floor is clean.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The walls in the arena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The walls of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 stay for %2; Remove walls (%3) takes them out. The car is back at its start and the floor is clean.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The walls of %1 were saved in the wall editor and are in the arena as saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The walls of %1 could not be loaded: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot load the picture %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnock::Breakpoints</name>
    <message>
        <source>Text line %1 is not a program line, and none follows it: no breakpoint is set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text line %1 is not a program line: the breakpoint is %2 text line %3, the next program line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>removed from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breakpoint: the run pauses before this line. Click to remove it (F9 at the caret&apos;s line, Ctrl+Shift+F9 removes all).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to set a breakpoint: the run will pause before this line (F9 at the caret&apos;s line).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnock::Commands</name>
    <message>
        <source>Floor picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load a floor picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wipe the pen&apos;s tracks off the floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load a wall file into the arena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove walls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take every wall out of the arena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load a picture for the car</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset car</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the car back to the start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a new, empty program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a program file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the program under a new name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the simulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause the run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume the paused run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run until the next statement starts, then pause before it; without a run, start the program paused before its first statement</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnock::DiagnosticsMarker</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnock::DownloadCommand</name>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download the program to the robot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnock::DownloadWindow</name>
    <message>
        <source>The robot did not answer in time. Is it switched on, in download mode, and on this port?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port is not open. Choose the robot&apos;s port and press Open first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No port is chosen. Choose the robot&apos;s port first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This user may not use the port. Ask for membership of the group &quot;dialout&quot;, then log in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program is using the port. Close it and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That is not a serial port. Choose the port the robot&apos;s cable is plugged into.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no such port. Is the robot&apos;s cable plugged in?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port could not be opened. Is the robot&apos;s cable plugged in?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port stopped taking data. Is the robot&apos;s cable still plugged in?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The robot kept refusing the data. Check the cable and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The robot&apos;s answers arrived garbled. Check the cable and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The robot is not ready to take a program. Put it in download mode and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program is too large for the robot. Make it shorter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download did not work. (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VIDIZAV Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnock::EditColumn</name>
    <message>
        <source>VIDIZAV language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language reference, at the keyword under the cursor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnock::ExamplesMenu</name>
    <message>
        <source>Welcome! To begin, open a program of File → Examples (%1) and press Run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Or take on a task with goals the simulator checks: Task → the starter course.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xamples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no examples found)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 with %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the example program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the example program and its arena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arenas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put these walls into the arena</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnock::FileMenu</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnock::HelpWindow</name>
    <message>
        <source>VIDIZAV language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnock::IndicatorPanel</name>
    <message>
        <source>%1 degree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ground Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Emitting Diode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction Sensor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnock::InspectorPanel</name>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 ticks to go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for the melody to end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for the clock to finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paused before the line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 up to %2 (FOR in line %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (nothing heard)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whether a program runs; while paused, the marked line runs next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program line running, or running next while paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the statement of that line still waits for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many GOSUBs wait for their RETURN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The FOR loops whose NEXT has not yet gone on past them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A melody (PLAY) or the talking clock (CLOCK) sounding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The spoken command heard in the last second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow: changed just now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bumper L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bumper F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bumper R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The left, front or right bumper: touching a wall or free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ground L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ground M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ground R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The floor colour this ground sensor sees, its code (COLOR3, COLOR4, COLOR5) and whether it is dark or bright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sensor port: a bit is 1 while its bumper touches nothing or its ground sensor sees a dark floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JK0: 1 while the left bumper touches nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JK1: 2 while the front bumper touches nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JK2: 4 while the right bumper touches nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JK3: 8 while the left ground sensor sees a dark floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JK4: 16 while the middle ground sensor sees a dark floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JK5: 32 while the right ground sensor sees a dark floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The car&apos;s heading: 0 up the screen, clockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEDs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The car&apos;s LED0, LED1 and LED2, lit by a 0 bit of LED n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wheel speeds as MOTOR sets them, -255 to 255; FD is 255 on both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PD puts the pen down, PU lifts it; SETPC colour, SETW width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>melody playing (KEY %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the clock speaking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>touching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>colour %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left %1, right %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, colour %2, width %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>up</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnock::LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From its next start the simulator speaks the desktop&apos;s language.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From its next start the simulator speaks %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnock::MainWindow</name>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SavAs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DLoad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WallEdit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Arena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnock::ProblemsPanel</name>
    <message>
        <source>%1 error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What will not run as written, found while you type. Click a row to go to the line; point at a wavy line for its message.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problems: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problems: %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: this line will not do what it says</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: this line runs, perhaps not as meant</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnock::ProgramDocument</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: a program file&apos;s name ends in .txt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: there is no such file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VIDIZAV file(*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The content of VIDIZAV file has been changed,
save it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The content of VIDIZAV file %1 has been changed,
save it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnock::ProgramEditor</name>
    <message>
        <source>Undo(&amp;U)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo(&amp;R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut(&amp;T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste(&amp;P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete(&amp;L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectAll(&amp;A)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnock::RecentFilesMenu</name>
    <message>
        <source>Open &amp;Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none yet)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnock::RunControl</name>
    <message>
        <source>You changed the program while it runs: the run goes on with the program as it was when you pressed Run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run does nothing. Line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnock::RunTools</name>
    <message>
        <source>fastest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the inspector: the variables and what the car senses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run the simulation slower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run the simulation faster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle breakpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set or remove a breakpoint at the caret&apos;s line: the run pauses before it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove all breakpoints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove every breakpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed of the simulation: 1× is the usual pace, &quot;fastest&quot; as fast as the computer can. Sounds are heard at 1× only; at the other speeds they last as long in ticks (%1 slower, %2 faster)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnock::SaveQuestion</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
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
    <name>varnock::TaskControl</name>
    <message>
        <source>Task panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the task beside the arena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check all variants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run the program from every start of the task at full speed, as your teacher grades it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave the task; the arena stays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The task could not be opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task: %1. Write a program for it and press Run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task file (*.toml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a task first: Task → Open task file…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check all variants: %1 of %2 solved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task: solved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task: not yet solved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnock::TaskMenu</name>
    <message>
        <source>&amp;Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open task file…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a task file and its first task</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnock::TaskPanel</name>
    <message>
        <source>one more check by your teacher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check all variants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run the program from every start of the task at full speed, as your teacher grades it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a task from the Task menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start %1 of %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time: %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Stopped&lt;/b&gt; — %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Solved&lt;/b&gt; — %1 of %2 points in %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;This start is solved. Check all variants to try every start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Not yet&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnock::TaskProgress</name>
    <message>
        <source>Save your program to keep what its runs solve.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your progress is not kept: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnock::TaskSession</name>
    <message>
        <source>%1 has no task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no task with the id %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The arena was changed during the run, so the run does not count.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You changed the program during the run, so the run does not count.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You stopped the run before its end, so it was not judged.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnock::VariantCheck</name>
    <message>
        <source>not solved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the program could not be written to a temporary folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the checker could not be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the checker stopped unexpectedly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the checker gave no result it could read</source>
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
        <source>the check could not be made: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnock::VidizavLexer</name>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnock::ViewCamera</name>
    <message>
        <source>Fit arena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the whole floor and every wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow car</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the car in sight as it drives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre on car</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the car in the middle of the view</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnock::WallEditHistory</name>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the last change of the walls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo the change undone last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnock::WallEditorCommand</name>
    <message>
        <source>Wall editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the wall editor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnock::WallEditorWindow</name>
    <message>
        <source>Wall file(*.wls)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New wall set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a wall file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the wall file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SavAs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the walls under a new name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the wall editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load a floor picture for this view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X POS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y POS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line walls up on a grid of 0.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show every wall and the floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left button: click a wall to choose it, drag it to move it, drag an end to turn it. Right button: move the view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open wall file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save wall file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename wall</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnock::WallMouseTool</name>
    <message>
        <source>Move wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn wall</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
