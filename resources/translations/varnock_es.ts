<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Checker</name>
    <message>
        <source>The first program line must be the header 10 REM &quot;VIDIZAV&quot;: without it Run does nothing</source>
        <translation>La primera línea del programa tiene que ser la cabecera 10 REM &quot;VIDIZAV&quot;: sin ella, Correr no hace nada</translation>
    </message>
    <message>
        <source>This line comes before the header VIDIZAV, so Run does nothing: the header must be the first program line</source>
        <translation>Esta línea está antes de la cabecera VIDIZAV, así que Correr no hace nada: la cabecera tiene que ser la primera línea del programa</translation>
    </message>
    <message>
        <source>This line is too short to be a program line, so it is skipped: write it like {0}</source>
        <translation>Esta línea es demasiado corta para ser una línea de programa, así que se salta: escríbela así: {0}</translation>
    </message>
    <message>
        <source>A program line has three parts, the number, REM and the statement in double quotes: write it like {0}</source>
        <translation>Una línea de programa tiene tres partes, el número, REM y la instrucción entre comillas dobles: escríbela así: {0}</translation>
    </message>
    <message>
        <source>This line has no line number, so it is skipped: put a free number in front, like {0}</source>
        <translation>Esta línea no tiene número de línea, así que se salta: ponle delante un número libre, por ejemplo {0}</translation>
    </message>
    <message>
        <source>This line has no line number, so it is skipped, and no number is free between {0} and {1}: number the lines 10 apart, then give this one a number</source>
        <translation>Esta línea no tiene número de línea, así que se salta, y entre {0} y {1} no queda ningún número libre: numera las líneas de 10 en 10 y luego dale un número a esta</translation>
    </message>
    <message>
        <source>An invisible mark (a byte order mark) at the start of the file spoils this line: save the file without it</source>
        <translation>Una marca invisible (una marca de orden de bytes) al principio del archivo estropea esta línea: guarda el archivo sin ella</translation>
    </message>
    <message>
        <source>Leave a blank between REM and the quote: {0}</source>
        <translation>Deja un espacio entre REM y las comillas: {0}</translation>
    </message>
    <message>
        <source>The statement is missing: write it in double quotes after REM, like {0}</source>
        <translation>Falta la instrucción: escríbela entre comillas dobles después de REM, por ejemplo {0}</translation>
    </message>
    <message>
        <source>REM must be written in capitals: {0} → REM</source>
        <translation>REM se escribe en mayúsculas: {0} → REM</translation>
    </message>
    <message>
        <source>REM is missing after the line number: write {0}</source>
        <translation>Falta REM después del número de línea: escribe {0}</translation>
    </message>
    <message>
        <source>Put the statement in double quotes &quot;, not single quotes &apos;: write {0}</source>
        <translation>Pon la instrucción entre comillas dobles &quot;, no simples &apos;: escribe {0}</translation>
    </message>
    <message>
        <source>{0} are curly quotes from a word processor, and the robot knows only straight quotes &quot;, so this line is skipped: write {1}</source>
        <translation>{0} son comillas tipográficas de un procesador de textos, y el robot solo conoce las comillas rectas &quot;, así que esta línea se salta: escribe {1}</translation>
    </message>
    <message>
        <source>Put the statement in double quotes: write {0}</source>
        <translation>Pon la instrucción entre comillas dobles: escribe {0}</translation>
    </message>
    <message>
        <source>The closing quote &quot; at the end of the statement is missing: write {0}</source>
        <translation>Faltan las comillas &quot; que cierran la instrucción: escribe {0}</translation>
    </message>
    <message>
        <source>There is no statement between the quotes</source>
        <translation>No hay ninguna instrucción entre las comillas</translation>
    </message>
    <message>
        <source>This quote ends the statement too early: a statement cannot hold text in quotes</source>
        <translation>Estas comillas terminan la instrucción demasiado pronto: una instrucción no puede llevar texto entre comillas</translation>
    </message>
    <message>
        <source>Nothing may touch the closing quote: leave a blank before {0}, or start a comment with ;</source>
        <translation>No puede haber nada pegado a las comillas del final: deja un espacio antes de {0} o empieza un comentario con ;</translation>
    </message>
    <message>
        <source>The statement starts with REM, so the whole line is skipped: to make it run, write {0}; for a comment, start the line with ;</source>
        <translation>La instrucción empieza con REM, así que se salta toda la línea: para que se ejecute, escribe {0}; para un comentario, empieza la línea con ;</translation>
    </message>
    <message>
        <source>This line is skipped: write it like {0}</source>
        <translation>Esta línea se salta: escríbela así: {0}</translation>
    </message>
    <message>
        <source>Here is an invisible special space ({0}), and the robot does not count it as a blank: delete it and type an ordinary space</source>
        <translation>Aquí hay un espacio especial invisible ({0}), y el robot no lo cuenta como espacio: bórralo y escribe un espacio normal</translation>
    </message>
    <message>
        <source>{0} is a dash, not a minus, and the robot does not know it: type the minus key - instead</source>
        <translation>{0} es una raya, no un signo menos, y el robot no la conoce: pulsa en su lugar la tecla del menos -</translation>
    </message>
    <message>
        <source>The robot does not know the character {0}: use the capital letters A to Z, digits and signs like + - * /</source>
        <translation>El robot no conoce el carácter {0}: usa las letras mayúsculas de la A a la Z, cifras y signos como + - * /</translation>
    </message>
    <message>
        <source>A statement starts with a word like PRINT or FD: this line does nothing</source>
        <translation>Una instrucción empieza con una palabra como PRINT o FD: esta línea no hace nada</translation>
    </message>
    <message>
        <source>{0} is not a statement, so this line does nothing</source>
        <translation>{0} no es una instrucción, así que esta línea no hace nada</translation>
    </message>
    <message>
        <source>{0} is not a statement, so this line {1}</source>
        <translation>{0} no es una instrucción, así que esta línea {1}</translation>
    </message>
    <message>
        <source>The robot leaves out blanks and reads {0} as {1}, so this line {2}: write {3}</source>
        <translation>El robot quita los espacios y lee {0} como {1}, así que esta línea {2}: escribe {3}</translation>
    </message>
    <message>
        <source>Keywords must be written in capitals: {0} → {1}</source>
        <translation>Las palabras clave se escriben en mayúsculas: {0} → {1}</translation>
    </message>
    <message>
        <source>Functions must be written in capitals: {0} → {1}</source>
        <translation>Las funciones se escriben en mayúsculas: {0} → {1}</translation>
    </message>
    <message>
        <source>Variables must be written in capitals: {0} → {1}</source>
        <translation>Las variables se escriben en mayúsculas: {0} → {1}</translation>
    </message>
    <message>
        <source>{0} is not understood: words are written in capitals, and variables are single letters A to Z</source>
        <translation>El robot no entiende {0}: las palabras se escriben en mayúsculas y las variables son una sola letra de la A a la Z</translation>
    </message>
    <message>
        <source>The robot does not know the name {0}: a variable is one capital letter, A to Z</source>
        <translation>El robot no conoce el nombre {0}: una variable es una sola letra mayúscula, de la A a la Z</translation>
    </message>
    <message>
        <source>Lines have numbers, not names, so the robot does not know {0}: write the number of the line, like {1}</source>
        <translation>Las líneas tienen números, no nombres, así que el robot no conoce {0}: escribe el número de la línea, por ejemplo {1}</translation>
    </message>
    <message>
        <source>{0} cannot hold a number: a variable is one capital letter, like A = 5</source>
        <translation>{0} no puede guardar un número: una variable es una sola letra mayúscula, por ejemplo A = 5</translation>
    </message>
    <message>
        <source>Text in quotes does not work here: statements work only with numbers</source>
        <translation>Aquí no sirve un texto entre comillas: las instrucciones solo trabajan con números</translation>
    </message>
    <message>
        <source>{0} = needs a number after it: write it like {0} = 5</source>
        <translation>Después de {0} = hace falta un número: escríbelo así: {0} = 5</translation>
    </message>
    <message>
        <source>{0} needs a number: write it like {1}</source>
        <translation>{0} necesita un número: escríbelo así: {1}</translation>
    </message>
    <message>
        <source>{0} needs two numbers with a comma between them: write it like {1}</source>
        <translation>{0} necesita dos números separados por una coma: escríbelo así: {1}</translation>
    </message>
    <message>
        <source>FOR needs a variable A to Z after it: write it like FOR I = 1 TO 10</source>
        <translation>FOR necesita detrás una variable de la A a la Z: escríbelo así: FOR I = 1 TO 10</translation>
    </message>
    <message>
        <source>FOR needs = and a start value after its variable: write it like FOR I = 1 TO 10</source>
        <translation>FOR necesita después de su variable un = y un valor inicial: escríbelo así: FOR I = 1 TO 10</translation>
    </message>
    <message>
        <source>FOR needs TO and an end value: write it like FOR I = 1 TO 10</source>
        <translation>FOR necesita TO y un valor final: escríbelo así: FOR I = 1 TO 10</translation>
    </message>
    <message>
        <source>FOR always counts up by 1, so {0} is left out: take it away</source>
        <translation>FOR siempre cuenta de 1 en 1, así que {0} no se tiene en cuenta: quítalo</translation>
    </message>
    <message>
        <source>IF needs THEN and a line number: write it like {0}</source>
        <translation>IF necesita THEN y un número de línea: escríbelo así: {0}</translation>
    </message>
    <message>
        <source>IF needs a condition before THEN: write it like IF X &gt; 3 THEN 60</source>
        <translation>IF necesita una condición antes de THEN: escríbelo así: IF X &gt; 3 THEN 60</translation>
    </message>
    <message>
        <source>THEN must be followed by a line number: {0}</source>
        <translation>Después de THEN tiene que ir un número de línea: {0}</translation>
    </message>
    <message>
        <source>There is no ELSE, so {0} is left out: put {1} on the next line</source>
        <translation>No existe ELSE, así que {0} no se tiene en cuenta: pon {1} en la línea siguiente</translation>
    </message>
    <message>
        <source>NEXT needs the letter of its loop: write it like NEXT I</source>
        <translation>NEXT necesita la letra de su bucle: escríbelo así: NEXT I</translation>
    </message>
    <message>
        <source>PLAY needs pairs of digits: write it like PLAY 1333538A</source>
        <translation>PLAY necesita parejas de cifras: escríbelo así: PLAY 1333538A</translation>
    </message>
    <message>
        <source>{0} is not a note digit: PLAY takes 0 to 9 and A to F, so {0} counts as 0</source>
        <translation>{0} no es una cifra de nota: PLAY acepta de 0 a 9 y de A a F, así que {0} cuenta como 0</translation>
    </message>
    <message>
        <source>PLAY plays pairs of digits, so the last digit {0} is left out: give it a partner</source>
        <translation>PLAY toca parejas de cifras, así que la última cifra {0} no se tiene en cuenta: dale una pareja</translation>
    </message>
    <message>
        <source>{0} takes nothing after it, so {1} is left out</source>
        <translation>{0} no lleva nada detrás, así que {1} no se tiene en cuenta</translation>
    </message>
    <message>
        <source>The robot does not know the sign {0}: write {1}</source>
        <translation>El robot no conoce el signo {0}: escribe {1}</translation>
    </message>
    <message>
        <source>Something is missing after {0}: write a number or a name after it</source>
        <translation>Falta algo después de {0}: escribe detrás un número o un nombre</translation>
    </message>
    <message>
        <source>The robot does not understand {0} here and counts it as 0</source>
        <translation>El robot no entiende {0} aquí y lo cuenta como 0</translation>
    </message>
    <message>
        <source>{0} needs the number of its sensor, {1}: write it like {2}</source>
        <translation>{0} necesita el número de su sensor, {1}: escríbelo así: {2}</translation>
    </message>
    <message>
        <source>{0} needs brackets: without them the robot works out {1}. Write {2}</source>
        <translation>{0} necesita paréntesis: sin ellos el robot calcula {1}. Escribe {2}</translation>
    </message>
    <message>
        <source>The robot takes {0} for the closing bracket: write ) here</source>
        <translation>El robot toma {0} por el paréntesis de cierre: escribe ) aquí</translation>
    </message>
    <message>
        <source>The robot does not understand {0} here, so it leaves out the rest of the statement</source>
        <translation>El robot no entiende {0} aquí, así que no tiene en cuenta el resto de la instrucción</translation>
    </message>
    <message>
        <source>A number starting with 0 is counted in eights (octal), with the digits 0 to 7 only, so {0} counts as {1}: write it without the 0 in front</source>
        <translation>Un número que empieza por 0 se cuenta de 8 en 8 (octal), solo con las cifras del 0 al 7, así que {0} cuenta como {1}: escríbelo sin el 0 delante</translation>
    </message>
    <message>
        <source>The robot knows only whole numbers, so {0} counts as {1}: write {2} or {3}</source>
        <translation>El robot solo conoce números enteros, así que {0} cuenta como {1}: escribe {2} o {3}</translation>
    </message>
    <message>
        <source>In {0} the letter O stands for a zero, and the robot does not read it as a number: write {1}</source>
        <translation>En {0} la letra O hace de cero, y el robot no lo lee como un número: escribe {1}</translation>
    </message>
    <message>
        <source>In {0} the x must be small to make a number in hexadecimal: write {1}</source>
        <translation>En {0} la x tiene que ser minúscula para que el número sea hexadecimal: escribe {1}</translation>
    </message>
    <message>
        <source>A comment goes after the closing quote, so {0} is left out of the statement: write {1}</source>
        <translation>Un comentario va después de las comillas del final, así que {0} se queda fuera de la instrucción: escribe {1}</translation>
    </message>
    <message>
        <source>A line holds only one statement, so {0} is left out: put {1} on a line of its own</source>
        <translation>En una línea solo cabe una instrucción, así que {0} no se tiene en cuenta: pon {1} en una línea aparte</translation>
    </message>
    <message>
        <source>The statement is longer than 128 characters, so the robot cuts off the rest: make it shorter</source>
        <translation>La instrucción tiene más de 128 caracteres, así que el robot corta el resto: hazla más corta</translation>
    </message>
    <message>
        <source>This line is skipped, so it works as a comment: to make that plain, write it like {0}</source>
        <translation>Esta línea se salta, así que funciona como un comentario: para que se vea claro, escríbela así: {0}</translation>
    </message>
    <message>
        <source>The ; does not switch this line off: it still runs. A ; starts a comment only after the statement</source>
        <translation>El ; no desactiva esta línea: se sigue ejecutando. Un ; solo empieza un comentario después de la instrucción</translation>
    </message>
    <message>
        <source>Only the statement in quotes runs, so {0} is left out: start a comment with ;</source>
        <translation>Solo se ejecuta la instrucción entre comillas, así que {0} no se tiene en cuenta: empieza un comentario con ;</translation>
    </message>
    <message>
        <source>Line {0} is below 0, so the program never gets there: use numbers from 0 to 32767</source>
        <translation>La línea {0} es menor que 0, así que el programa nunca llega allí: usa números del 0 al 32767</translation>
    </message>
    <message>
        <source>Line numbers go up to 32767: {0} counts as {1}, so after this line the program goes on at line {2}</source>
        <translation>Los números de línea llegan hasta 32767: {0} cuenta como {1}, así que después de esta línea el programa sigue en la línea {2}</translation>
    </message>
    <message>
        <source>Line numbers go up to 32767: {0} counts as {1}, so the program ends after this line</source>
        <translation>Los números de línea llegan hasta 32767: {0} cuenta como {1}, así que el programa termina después de esta línea</translation>
    </message>
    <message>
        <source>Line {0} is used twice: only the first one, on text line {1}, runs{2}</source>
        <translation>La línea {0} está dos veces: solo se ejecuta la primera, en la línea {1} del texto{2}</translation>
    </message>
    <message>
        <source>Line {0} comes after line {1} in the text, so the program never gets here: put the lines in order</source>
        <translation>La línea {0} está en el texto después de la línea {1}, así que el programa nunca llega aquí: pon las líneas en orden</translation>
    </message>
    <message>
        <source>Line {0} does not exist: the jump goes on at line {1}</source>
        <translation>La línea {0} no existe: el salto sigue en la línea {1}</translation>
    </message>
    <message>
        <source>Line {0} does not exist: the program ends here when it jumps</source>
        <translation>La línea {0} no existe: el programa termina aquí cuando salta</translation>
    </message>
    <message>
        <source>NEXT {0} has no FOR {0}, so it does not know where its loop starts: put a line like FOR {0} = 1 TO 10 before it</source>
        <translation>NEXT {0} no tiene su FOR {0}, así que no sabe dónde empieza su bucle: pon antes una línea como FOR {0} = 1 TO 10</translation>
    </message>
    <message>
        <source>FOR {0} has no NEXT {0}, so the lines after it run only once: put NEXT {0} after the lines to repeat</source>
        <translation>FOR {0} no tiene su NEXT {0}, así que las líneas de después solo se ejecutan una vez: pon NEXT {0} después de las líneas que se repiten</translation>
    </message>
    <message>
        <source>This FOR {0} starts inside the loop of FOR {0} on line {1}, and both count with {0}, so the loops get mixed up: use another letter, like FOR {2}</source>
        <translation>Este FOR {0} empieza dentro del bucle de FOR {0} de la línea {1}, y los dos cuentan con {0}, así que los bucles se lían: usa otra letra, por ejemplo FOR {2}</translation>
    </message>
    <message>
        <source>FOR counts up by 1 only, so from {0} to {1} the lines after it run just once: count up, like {2}</source>
        <translation>FOR solo cuenta hacia arriba de 1 en 1, así que de {0} a {1} las líneas de después se ejecutan solo una vez: cuenta hacia arriba, por ejemplo {2}</translation>
    </message>
    <message>
        <source>{0} is one word: write it without the blank</source>
        <translation>{0} es una sola palabra: escríbela sin el espacio</translation>
    </message>
    <message>
        <source>{0} is one sign: write it without the blank, or the robot reads two signs</source>
        <translation>{0} es un solo signo: escríbelo sin el espacio, o el robot lee dos signos</translation>
    </message>
    <message>
        <source>The robot leaves out blanks and reads {0} as one number, {1}: take out the blank, or put a comma or a sign like + between the numbers</source>
        <translation>El robot quita los espacios y lee {0} como un solo número, {1}: quita el espacio o pon una coma o un signo como + entre los números</translation>
    </message>
    <message>
        <source>The robot leaves out blanks and reads {0} as {1}, so this line {2}: to give {3} a number, write {4}</source>
        <translation>El robot quita los espacios y lee {0} como {1}, así que esta línea {2}: para darle un número a {3}, escribe {4}</translation>
    </message>
    <message>
        <source>A number starting with 0 is counted in eights (octal), so {0} counts as {1}: write {2} without the 0 in front</source>
        <translation>Un número que empieza por 0 se cuenta de 8 en 8 (octal), así que {0} cuenta como {1}: escribe {2} sin el 0 delante</translation>
    </message>
    <message>
        <source>{0} is bigger than 32767, the biggest number the robot knows: it counts as {1}{2}</source>
        <translation>{0} es mayor que 32767, el número más grande que conoce el robot: cuenta como {1}{2}</translation>
    </message>
    <message>
        <source>{0} {1} does nothing: {0} needs a number from {2} to 32767</source>
        <translation>{0} {1} no hace nada: {0} necesita un número del {2} al 32767</translation>
    </message>
    <message>
        <source>{0} takes {1} to {2}, so {3} counts as {4}</source>
        <translation>{0} acepta de {1} a {2}, así que {3} cuenta como {4}</translation>
    </message>
    <message>
        <source>{0} takes {1} to {2}, and other numbers go round again from {1}, so {3} counts as {4}</source>
        <translation>{0} acepta de {1} a {2}, y los demás números vuelven a empezar desde {1}, así que {3} cuenta como {4}</translation>
    </message>
    <message>
        <source>There is no voice clip {0}, so nothing is heard: the clips are 0 to 93, 100 to 193 and 300 to 393</source>
        <translation>No existe el clip de voz {0}, así que no se oye nada: los clips son del 0 al 93, del 100 al 193 y del 300 al 393</translation>
    </message>
    <message>
        <source>{0} comes out bigger than 32767 or smaller than -32768, which the robot cannot count, so it gets {1} instead</source>
        <translation>{0} da un resultado mayor que 32767 o menor que -32768, y el robot no sabe contar tanto, así que obtiene {1} en su lugar</translation>
    </message>
    <message>
        <source>A division by zero gives 0: divide by another number</source>
        <translation>Dividir entre cero da 0: divide entre otro número</translation>
    </message>
    <message>
        <source>{0} is a part of the real robot that this car does not have, so it always counts as {1}</source>
        <translation>{0} es una pieza del robot de verdad que este coche no tiene, así que siempre cuenta como {1}</translation>
    </message>
    <message>
        <source>{0} is 0 or {1}, never {2}, so this condition is never true: compare it with 0 or {1}</source>
        <translation>{0} vale 0 o {1}, nunca {2}, así que esta condición nunca se cumple: compáralo con 0 o con {1}</translation>
    </message>
    <message>
        <source>{0} is 0 or {1}, never {2}, so this condition is always true: compare it with 0 or {1}</source>
        <translation>{0} vale 0 o {1}, nunca {2}, así que esta condición se cumple siempre: compáralo con 0 o con {1}</translation>
    </message>
    <message>
        <source>AND and OR work before = &lt; and &gt;, so this does not mean what it looks like: put each comparison in brackets, like {0}</source>
        <translation>AND y OR se calculan antes que = &lt; y &gt;, así que esto no significa lo que parece: pon cada comparación entre paréntesis, por ejemplo {0}</translation>
    </message>
    <message>
        <source>This ) has no ( before it: the robot leaves it out</source>
        <translation>Este ) no tiene un ( delante: el robot no lo tiene en cuenta</translation>
    </message>
    <message>
        <source>The program runs on from line {0} into the subroutine at line {1}, so the subroutine runs once more: put an END before it, like {2}</source>
        <translation>El programa sigue desde la línea {0} y entra en la subrutina de la línea {1}, así que la subrutina se ejecuta una vez más: pon un END antes, por ejemplo {2}</translation>
    </message>
    <message>
        <source>The lines from line {0} on never come to a RETURN, so the program does not come back after this GOSUB: end the subroutine with RETURN</source>
        <translation>Las líneas a partir de la línea {0} nunca llegan a un RETURN, así que el programa no vuelve después de este GOSUB: termina la subrutina con RETURN</translation>
    </message>
    <message>
        <source>Nothing leads to line {0}: the line before it {1}, and no GOTO, GOSUB or THEN goes here, so it never runs</source>
        <translation>Nada lleva a la línea {0}: la línea anterior {1}, y ningún GOTO, GOSUB ni THEN salta aquí, así que nunca se ejecuta</translation>
    </message>
    <message>
        <source>{0} is never given a number, so it is always 0: set it first, like {0} = 5</source>
        <translation>{0} nunca recibe un número, así que siempre vale 0: dale un valor antes, por ejemplo {0} = 5</translation>
    </message>
    <message>
        <source>. Did you mean {0}?</source>
        <translation>. ¿Querías decir {0}?</translation>
    </message>
    <message>
        <source>: start it with a word like FD, PRINT or GOTO</source>
        <translation>: empieza con una palabra como FD, PRINT o GOTO</translation>
    </message>
    <message>
        <source>a no-break space</source>
        <translation>un espacio de no separación</translation>
    </message>
    <message>
        <source>a narrow no-break space</source>
        <translation>un espacio estrecho de no separación</translation>
    </message>
    <message>
        <source>a zero-width space</source>
        <translation>un espacio de anchura cero</translation>
    </message>
    <message>
        <source>a byte order mark</source>
        <translation>una marca de orden de bytes</translation>
    </message>
    <message>
        <source>a thin space</source>
        <translation>un espacio fino</translation>
    </message>
    <message>
        <source>a special space</source>
        <translation>un espacio especial</translation>
    </message>
    <message>
        <source>{0} and {1}</source>
        <translation>{0} y {1}</translation>
    </message>
    <message>
        <source>write IF X &gt; 3 THEN 60</source>
        <translation>escribe IF X &gt; 3 THEN 60</translation>
    </message>
    <message>
        <source>put {0} on a line of its own and write that line&apos;s number after THEN</source>
        <translation>pon {0} en una línea aparte y escribe el número de esa línea después de THEN</translation>
    </message>
    <message>
        <source>, which counts as {0}</source>
        <translation>, que cuenta como {0}</translation>
    </message>
    <message>
        <source>COLOR3 (left), COLOR4 (middle) or COLOR5 (right)</source>
        <translation>COLOR3 (izquierda), COLOR4 (centro) o COLOR5 (derecha)</translation>
    </message>
    <message>
        <source>JKX, or JK0 to JK5</source>
        <translation>JKX, o de JK0 a JK5</translation>
    </message>
    <message>
        <source>, which is always 0</source>
        <translation>, que siempre vale 0</translation>
    </message>
    <message>
        <source>, so this line does nothing</source>
        <translation>, así que esta línea no hace nada</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>termina el programa</translation>
    </message>
    <message>
        <source>jumps to another line</source>
        <translation>salta a otra línea</translation>
    </message>
    <message>
        <source>goes back after its GOSUB</source>
        <translation>vuelve detrás de su GOSUB</translation>
    </message>
    <message>
        <source>goes on</source>
        <translation>sigue adelante</translation>
    </message>
    <message>
        <source>: give this one a free number, like {0}</source>
        <translation>: dale a esta un número libre, por ejemplo {0}</translation>
    </message>
    <message>
        <source>the digit 0</source>
        <translation>la cifra 0</translation>
    </message>
    <message>
        <source>does nothing</source>
        <translation>no hace nada</translation>
    </message>
    <message>
        <source>drives the car backwards until it is told to stop</source>
        <translation>hace que el coche vaya marcha atrás hasta que se le diga otra cosa</translation>
    </message>
    <message>
        <source>drives the car backwards</source>
        <translation>hace que el coche vaya marcha atrás</translation>
    </message>
    <message>
        <source>says the time</source>
        <translation>dice la hora</translation>
    </message>
    <message>
        <source>drives the car forwards until it is told to stop</source>
        <translation>hace que el coche vaya hacia delante hasta que se le diga otra cosa</translation>
    </message>
    <message>
        <source>drives the car forwards</source>
        <translation>hace que el coche vaya hacia delante</translation>
    </message>
    <message>
        <source>starts a loop</source>
        <translation>empieza un bucle</translation>
    </message>
    <message>
        <source>calls a subroutine</source>
        <translation>llama a una subrutina</translation>
    </message>
    <message>
        <source>jumps to another line when a condition holds</source>
        <translation>salta a otra línea cuando se cumple una condición</translation>
    </message>
    <message>
        <source>changes the key of the tunes</source>
        <translation>cambia el tono de las melodías</translation>
    </message>
    <message>
        <source>switches the LEDs</source>
        <translation>enciende y apaga los LED</translation>
    </message>
    <message>
        <source>turns the car left until it is told to stop</source>
        <translation>gira el coche a la izquierda hasta que se le diga otra cosa</translation>
    </message>
    <message>
        <source>turns the car left</source>
        <translation>gira el coche a la izquierda</translation>
    </message>
    <message>
        <source>sets the speeds of the wheels</source>
        <translation>pone la velocidad de las ruedas</translation>
    </message>
    <message>
        <source>counts on a loop</source>
        <translation>hace avanzar un bucle</translation>
    </message>
    <message>
        <source>plays a tune</source>
        <translation>toca una melodía</translation>
    </message>
    <message>
        <source>writes a number in the message pane</source>
        <translation>escribe un número en el panel de mensajes</translation>
    </message>
    <message>
        <source>lifts the pen</source>
        <translation>levanta el lápiz</translation>
    </message>
    <message>
        <source>puts the pen down</source>
        <translation>baja el lápiz</translation>
    </message>
    <message>
        <source>turns the car right until it is told to stop</source>
        <translation>gira el coche a la derecha hasta que se le diga otra cosa</translation>
    </message>
    <message>
        <source>turns the car right</source>
        <translation>gira el coche a la derecha</translation>
    </message>
    <message>
        <source>goes back to the line after the last GOSUB</source>
        <translation>vuelve a la línea de después del último GOSUB</translation>
    </message>
    <message>
        <source>stops the car</source>
        <translation>para el coche</translation>
    </message>
    <message>
        <source>sets the width of the pen</source>
        <translation>pone el grosor del lápiz</translation>
    </message>
    <message>
        <source>sets the colour of the pen</source>
        <translation>pone el color del lápiz</translation>
    </message>
    <message>
        <source>fills the floor with a colour</source>
        <translation>llena el suelo de un color</translation>
    </message>
    <message>
        <source>puts the car somewhere else</source>
        <translation>pone el coche en otro sitio</translation>
    </message>
    <message>
        <source>says a word</source>
        <translation>dice una palabra</translation>
    </message>
    <message>
        <source>waits</source>
        <translation>espera</translation>
    </message>
    <message>
        <source>{0} is not a line number, so this line is skipped: write {1}</source>
        <translation>{0} no es un número de línea, así que esta línea se salta: escribe {1}</translation>
    </message>
    <message>
        <source>This line is skipped, so it does not run: a program line is a free line number, REM and the statement in double quotes</source>
        <translation>Esta línea se salta, así que no se ejecuta: una línea de programa es un número de línea libre, REM y la instrucción entre comillas dobles</translation>
    </message>
    <message>
        <source>{0} in front of the line number makes the robot skip this line: write {1}</source>
        <translation>Por {0} delante del número de línea, el robot se salta esta línea: escribe {1}</translation>
    </message>
    <message>
        <source>This statement has no line number and no REM, so the robot skips it: write {0}</source>
        <translation>Esta instrucción no tiene número de línea ni REM, así que el robot se la salta: escribe {0}</translation>
    </message>
    <message>
        <source>{0} starts a comment in other languages, but the robot reads it as part of the statement: put the comment after the closing quote with a ;, like {1}</source>
        <translation>En otros lenguajes {0} empieza un comentario, pero el robot lo lee como parte de la instrucción: pon el comentario con un ; después de las comillas del final, por ejemplo {1}</translation>
    </message>
    <message>
        <source>The robot leaves out the {0} at the end, and the line runs as meant: a statement needs no {0} after it</source>
        <translation>El robot no tiene en cuenta el {0} del final, y la línea funciona como querías: una instrucción no necesita ningún {0} detrás</translation>
    </message>
    <message>
        <source>This loop never ends: NEXT {0} counts on from 32767 to -32768, which is not past 32767, so it goes round again: write {1}</source>
        <translation>Este bucle no termina nunca: NEXT {0} pasa de 32767 a -32768, que no es mayor que 32767, así que vuelve a empezar: escribe {1}</translation>
    </message>
    <message>
        <source>After THEN comes the number of a line, so {0} is a comparison that gives -1 or 0, and a jump to line 0 ends the program: to set {1}, put {0} on a line of its own and write its number after THEN</source>
        <translation>Después de THEN va el número de una línea, así que {0} es una comparación que da -1 o 0, y saltar a la línea 0 termina el programa: para dar un valor a {1}, pon {0} en una línea aparte y escribe su número después de THEN</translation>
    </message>
    <message>
        <source>The robot works out {0} from the right, as {1}{2}: to work it out from the left, {3}</source>
        <translation>El robot calcula {0} de derecha a izquierda, como {1}{2}: para calcularlo de izquierda a derecha, {3}</translation>
    </message>
    <message>
        <source>{0} is {1}, so this condition is never true{2}</source>
        <translation>{0} vale {1}, así que esta condición nunca se cumple{2}</translation>
    </message>
    <message>
        <source>{0} is {1}, so this condition is always true{2}</source>
        <translation>{0} vale {1}, así que esta condición se cumple siempre{2}</translation>
    </message>
    <message>
        <source>The program comes to this RETURN without a GOSUB, so there is nothing to go back to: it does nothing, and the program goes on with the next line. To end the program here, write END</source>
        <translation>El programa llega a este RETURN sin un GOSUB, así que no hay adónde volver: no hace nada, y el programa sigue con la línea siguiente. Para terminar el programa aquí, escribe END</translation>
    </message>
    <message>
        <source>: to repeat lines, write {0} here and NEXT {1} after them</source>
        <translation>: para repetir líneas, escribe aquí {0} y NEXT {1} después de ellas</translation>
    </message>
    <message>
        <source>: to repeat lines while {0}, end them with IF {0} THEN and the number of the first of them</source>
        <translation>: para repetir líneas mientras {0}, termínalas con IF {0} THEN y el número de la primera de ellas</translation>
    </message>
    <message>
        <source>: to repeat lines for ever, end them with GOTO and the number of the first of them</source>
        <translation>: para repetir líneas para siempre, termínalas con GOTO y el número de la primera de ellas</translation>
    </message>
    <message>
        <source>GOTO and a line number</source>
        <translation>GOTO y un número de línea</translation>
    </message>
    <message>
        <source>a whole number like {0}</source>
        <translation>un número entero como {0}</translation>
    </message>
    <message>
        <source>write {0}</source>
        <translation>escribe {0}</translation>
    </message>
    <message>
        <source>, which gives {0}</source>
        <translation>, que da {0}</translation>
    </message>
    <message>
        <source>put brackets around what comes first</source>
        <translation>pon entre paréntesis lo que va primero</translation>
    </message>
    <message>
        <source>{0}, never 0</source>
        <translation>{0}, nunca 0</translation>
    </message>
    <message>
        <source>: write {0}</source>
        <translation>: escribe {0}</translation>
    </message>
    <message>
        <source>{0}, never {1}</source>
        <translation>{0}, nunca {1}</translation>
    </message>
    <message>
        <source>sets a variable</source>
        <translation>da un valor a una variable</translation>
    </message>
    <message>
        <source>: write |. Write |, like </source>
        <translation>: escribe |: escríbelo así|: escríbela así|. Escribe |, por ejemplo </translation>
    </message>
    <message>
        <source>always {0}</source>
        <translation>siempre {0}</translation>
    </message>
    <message>
        <source>{0} to {1}</source>
        <translation>de {0} a {1}</translation>
    </message>
    <message>
        <source>{0} or {1}</source>
        <translation>{0} o {1}</translation>
    </message>
    <message>
        <source>{0}, {1}</source>
        <translation>{0}, {1}</translation>
    </message>
    <message>
        <source>between {0} and {1}</source>
        <translation>entre {0} y {1}</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>- names standard input, which can be read once</source>
        <translation>- es la entrada estándar, y solo se puede leer una vez</translation>
    </message>
    <message>
        <source>the programs; - reads one from standard input, named &lt;stdin&gt; in the findings</source>
        <translation>los programas; - lee uno de la entrada estándar, que en los avisos se llama &lt;stdin&gt;</translation>
    </message>
    <message>
        <source>cannot read {0}: it is a link that leads out of the folder {1}</source>
        <translation>no se puede leer {0}: es un enlace que lleva fuera de la carpeta {1}</translation>
    </message>
    <message>
        <source>{0}: no program to grade: no .txt file in it, and none named after a task in the folders inside it</source>
        <translation>{0}: no hay ningún programa que evaluar: no tiene ningún archivo .txt, y en sus carpetas no hay ninguno con el nombre de una tarea</translation>
    </message>
    <message>
        <source>cannot read the folder: {0}</source>
        <translation>no se puede leer la carpeta: {0}</translation>
    </message>
    <message>
        <source>no task of this lesson is called {0}</source>
        <translation>ninguna tarea de esta lección se llama {0}</translation>
    </message>
    <message>
        <source>a second program for the task {0}; the first by name is graded</source>
        <translation>un segundo programa para la tarea {0}; se evalúa el primero por su nombre</translation>
    </message>
    <message>
        <source>{0}; its runs are left out</source>
        <translation>{0}; sus ejecuciones no se tienen en cuenta</translation>
    </message>
    <message>
        <source>--at needs a time from 00:00 to 23:59, not &quot;{0}&quot;</source>
        <translation>--at necesita una hora de 00:00 a 23:59, no &quot;{0}&quot;</translation>
    </message>
    <message>
        <source>the time to announce (default: the computer&apos;s clock)</source>
        <translation>la hora que se anuncia (si no, la del reloj del ordenador)</translation>
    </message>
    <message>
        <source>writes the announcement into FILE</source>
        <translation>escribe el anuncio en el archivo FILE</translation>
    </message>
    <message>
        <source>cannot read standard input: {0}</source>
        <translation>no se puede leer la entrada estándar: {0}</translation>
    </message>
    <message>
        <source>cannot read standard input: it holds more than {0}</source>
        <translation>no se puede leer la entrada estándar: tiene más de {0}</translation>
    </message>
    <message>
        <source>Runs a program on the simulated car without a window and prints what it writes to the message pane.</source>
        <translation>Ejecuta un programa en el coche simulado sin ventana y muestra lo que escribe en el panel de mensajes.</translation>
    </message>
    <message>
        <source>Lists the walls of a wall file: name, X, Y, width and angle, separated by tabs.</source>
        <translation>Muestra las paredes de un archivo de paredes: nombre, X, Y, anchura y ángulo, separados por tabuladores.</translation>
    </message>
    <message>
        <source>Makes the byte image of a program that the robot receives.</source>
        <translation>Crea la imagen en bytes de un programa que recibe el robot.</translation>
    </message>
    <message>
        <source>Sends a program to the robot over a serial port.</source>
        <translation>Envía un programa al robot por un puerto serie.</translation>
    </message>
    <message>
        <source>Prints the note string and the MIDI stream of a PLAY statement; --wav renders the melody.</source>
        <translation>Muestra la cadena de notas y el flujo MIDI de una instrucción PLAY; --wav genera el sonido de la melodía.</translation>
    </message>
    <message>
        <source>Prints the voice clips of the talking clock.</source>
        <translation>Muestra los clips de voz del reloj parlante.</translation>
    </message>
    <message>
        <source>Recognises spoken commands in a recording and prints each phrase heard with its RECO code; exits 1 when it hears none.</source>
        <translation>Reconoce órdenes habladas en una grabación y muestra cada frase oída con su código RECO; termina con 1 si no oye ninguna.</translation>
    </message>
    <message>
        <source>Points out the lines of programs that will not run as written, one line per finding: FILE:LINE:COLUMN: error or warning: message. Exits 1 when a program has an error, 2 when a file cannot be read.</source>
        <translation>Señala las líneas de los programas que no se ejecutarán tal como están escritas, una línea por aviso: ARCHIVO:LÍNEA:COLUMNA: error o warning: mensaje. Termina con 1 si un programa tiene un error, con 2 si no se puede leer un archivo.</translation>
    </message>
    <message>
        <source>Grades programs against the tasks of a task file: each program runs under every task it is graded against, in every variant, and every goal is judged; a pupil&apos;s folder hands in a program per task, named after it. Exits 1 when a program did not solve a task or a pupil did not hand one in, 2 when a file cannot be read.</source>
        <translation>Evalúa programas con las tareas de un archivo de tareas: cada programa se ejecuta con cada tarea con la que se evalúa, en cada variante, y se juzga cada objetivo; la carpeta de cada alumno entrega un programa por tarea, con el nombre de la tarea. Termina con 1 si un programa no resolvió una tarea o alguien no entregó una, con 2 si no se puede leer un archivo.</translation>
    </message>
    <message>
        <source>Works on task files.</source>
        <translation>Trabaja con archivos de tareas.</translation>
    </message>
    <message>
        <source>Checks a task file: reads it, and runs each task&apos;s solution, which must solve every variant, and its wrong programs, which must not. Exits 1 when one does not, 2 when a file cannot be read.</source>
        <translation>Comprueba un archivo de tareas: lo lee y ejecuta la solución de cada tarea, que tiene que resolver todas las variantes, y sus programas erróneos, que no deben resolverlas. Termina con 1 si alguno falla, con 2 si no se puede leer un archivo.</translation>
    </message>
    <message>
        <source>Varnock Simulation Robot simulates a small two-wheeled robot car that runs programs in VIDIZAV, a line-numbered BASIC. Without a command it opens the simulator&apos;s window, with the program FILE.txt when given. The commands work without a window or a display.</source>
        <translation>Varnock Simulation Robot simula un pequeño coche robot de dos ruedas que ejecuta programas en VIDIZAV, un BASIC con números de línea. Sin ninguna orden abre la ventana del simulador, con el programa FILE.txt si se indica. Las órdenes funcionan sin ventana y sin pantalla.</translation>
    </message>
    <message>
        <source>prints this help and exits</source>
        <translation>muestra esta ayuda y termina</translation>
    </message>
    <message>
        <source>prints the version and exits</source>
        <translation>muestra la versión y termina</translation>
    </message>
    <message>
        <source>a program to open in the window</source>
        <translation>un programa para abrir en la ventana</translation>
    </message>
    <message>
        <source>a task file to open in the window, with its first task</source>
        <translation>un archivo de tareas para abrir en la ventana, con su primera tarea</translation>
    </message>
    <message>
        <source>Prints the help of a command, or of varnock-sim itself.</source>
        <translation>Muestra la ayuda de una orden, o de varnock-sim.</translation>
    </message>
    <message>
        <source>the command&apos;s words, such as run</source>
        <translation>las palabras de la orden, por ejemplo run</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumentos:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Órdenes:</translation>
    </message>
    <message>
        <source>Each command tells more with &quot;{0} help COMMAND&quot; or &quot;{0} {1}COMMAND --help&quot;.</source>
        <translation>Cada orden explica más con &quot;{0} help COMMAND&quot; o &quot;{0} {1}COMMAND --help&quot;.</translation>
    </message>
    <message>
        <source>the serial port the robot is on, such as /dev/ttyUSB0</source>
        <translation>el puerto serie en el que está el robot, por ejemplo /dev/ttyUSB0</translation>
    </message>
    <message>
        <source>the program; - reads it from standard input</source>
        <translation>el programa; - lo lee de la entrada estándar</translation>
    </message>
    <message>
        <source>; usage: {0}</source>
        <translation>; uso: {0}</translation>
    </message>
    <message>
        <source>unknown option {0}</source>
        <translation>opción desconocida {0}</translation>
    </message>
    <message>
        <source>unexpected argument {0}</source>
        <translation>argumento inesperado {0}</translation>
    </message>
    <message>
        <source>missing {0}</source>
        <translation>falta {0}</translation>
    </message>
    <message>
        <source>missing COMMAND</source>
        <translation>falta COMMAND</translation>
    </message>
    <message>
        <source>unknown command {0}</source>
        <translation>orden desconocida {0}</translation>
    </message>
    <message>
        <source>{0} needs a value</source>
        <translation>{0} necesita un valor</translation>
    </message>
    <message>
        <source>cannot write the output: {0}</source>
        <translation>no se puede escribir la salida: {0}</translation>
    </message>
    <message>
        <source>unknown command {0} (commands: {1}; or a program FILE.txt to open)</source>
        <translation>orden desconocida {0} (órdenes: {1}; o un programa FILE.txt para abrir)</translation>
    </message>
    <message>
        <source>cannot write {0}: it would replace the input {1}</source>
        <translation>no se puede escribir {0}: sustituiría la entrada {1}</translation>
    </message>
    <message>
        <source>{0}: no task &apos;{1}&apos;</source>
        <translation>{0}: no hay ninguna tarea &apos;{1}&apos;</translation>
    </message>
    <message>
        <source>the lesson&apos;s task file</source>
        <translation>el archivo de tareas de la lección</translation>
    </message>
    <message>
        <source>the pupils&apos; programs, or folders of them: a folder&apos;s .txt files are graded in the order of their names, and each folder inside it is a pupil whose files are named after the tasks they are handed in for</source>
        <translation>los programas de los alumnos, o carpetas con ellos: los archivos .txt de una carpeta se evalúan en el orden de sus nombres, y cada carpeta dentro de ella es un alumno cuyos archivos se llaman como las tareas para las que se entregan</translation>
    </message>
    <message>
        <source>grades only the task with this id</source>
        <translation>evalúa solo la tarea con este identificador</translation>
    </message>
    <message>
        <source>runs on N processes (default: one a core); the results do not depend on it</source>
        <translation>se ejecuta en N procesos (si no, uno por núcleo); los resultados no dependen de ello</translation>
    </message>
    <message>
        <source>writes the report into FILE; - writes it to standard output</source>
        <translation>escribe el informe en el archivo FILE; - lo escribe en la salida estándar</translation>
    </message>
    <message>
        <source>keeps each run&apos;s trace and arena picture in FOLDER</source>
        <translation>guarda el rastro de cada ejecución y una imagen de la arena en la carpeta FOLDER</translation>
    </message>
    <message>
        <source>give either -o FILE or --hex</source>
        <translation>indica -o FILE o --hex, no los dos</translation>
    </message>
    <message>
        <source>writes the image into FILE; - writes it to standard output</source>
        <translation>escribe la imagen en el archivo FILE; - la escribe en la salida estándar</translation>
    </message>
    <message>
        <source>prints the image in hex, 16 bytes to a line</source>
        <translation>muestra la imagen en hexadecimal, 16 bytes por línea</translation>
    </message>
    <message>
        <source>the recording</source>
        <translation>la grabación</translation>
    </message>
    <message>
        <source>the speech model&apos;s folder, holding en-us, cmudict-en-us.dict and en-us.lm.bin (default: those of package pocketsphinx-en-us)</source>
        <translation>la carpeta del modelo de voz, con en-us, cmudict-en-us.dict y en-us.lm.bin (si no, los del paquete pocketsphinx-en-us)</translation>
    </message>
    <message>
        <source>writes each utterance heard, with its scores, to stderr</source>
        <translation>escribe en stderr cada frase oída, con sus puntuaciones</translation>
    </message>
    <message>
        <source>give either DIGITS or --string NOTES</source>
        <translation>indica DIGITS o --string NOTES, no los dos</translation>
    </message>
    <message>
        <source>--key goes with DIGITS, not with --string</source>
        <translation>--key va con DIGITS, no con --string</translation>
    </message>
    <message>
        <source>missing DIGITS</source>
        <translation>falta DIGITS</translation>
    </message>
    <message>
        <source>DIGITS needs at least one pair of digits, as after PLAY</source>
        <translation>DIGITS necesita al menos una pareja de cifras, como después de PLAY</translation>
    </message>
    <message>
        <source>moves the notes K steps up the scale, as KEY K does (0 to 7, default 0)</source>
        <translation>sube las notas K pasos en la escala, como hace KEY K (de 0 a 7, si no, 0)</translation>
    </message>
    <message>
        <source>a note string, such as c#5,N60,I130, instead of DIGITS</source>
        <translation>una cadena de notas, por ejemplo c#5,N60,I130, en lugar de DIGITS</translation>
    </message>
    <message>
        <source>renders the melody with the General MIDI soundfont into FILE</source>
        <translation>genera la melodía con la soundfont General MIDI en el archivo FILE</translation>
    </message>
    <message>
        <source>the hex digits after PLAY: a note and a length for each note</source>
        <translation>las cifras hexadecimales después de PLAY: una nota y una duración para cada nota</translation>
    </message>
    <message>
        <source>needs a whole number from {0} to {1}, not &quot;{2}&quot;</source>
        <translation>necesita un número entero de {0} a {1}, no &quot;{2}&quot;</translation>
    </message>
    <message>
        <source>needs one of {0}, not &quot;{1}&quot;</source>
        <translation>necesita uno de {0}, no &quot;{1}&quot;</translation>
    </message>
    <message>
        <source>{0}: no task &apos;{1}&apos;; its tasks are {2}</source>
        <translation>{0}: no hay ninguna tarea &apos;{1}&apos;; sus tareas son {2}</translation>
    </message>
    <message>
        <source>task &apos;{0}&apos; has no variant &apos;{1}&apos;: it has none</source>
        <translation>la tarea &apos;{0}&apos; no tiene la variante &apos;{1}&apos;: no tiene ninguna</translation>
    </message>
    <message>
        <source>task &apos;{0}&apos; has no variant &apos;{1}&apos;; its variants are {2}</source>
        <translation>la tarea &apos;{0}&apos; no tiene la variante &apos;{1}&apos;; sus variantes son {2}</translation>
    </message>
    <message>
        <source>no VIDIZAV header: nothing to run</source>
        <translation>no hay cabecera VIDIZAV: no hay nada que ejecutar</translation>
    </message>
    <message>
        <source>stopped after {0} ticks: the program was still running</source>
        <translation>parado después de {0} tics: el programa seguía funcionando</translation>
    </message>
    <message>
        <source>stops the run after N ticks of 0.01 s (default 100000)</source>
        <translation>para la ejecución después de N tics de 0,01 s (si no, 100000)</translation>
    </message>
    <message>
        <source>RANDOM draws the same numbers on every run with the same N; without it they differ from run to run</source>
        <translation>RANDOM saca los mismos números en cada ejecución con el mismo N; sin esta opción cambian de una ejecución a otra</translation>
    </message>
    <message>
        <source>writes each statement and each operation on the car to stderr: tick T: ...</source>
        <translation>escribe en stderr cada instrucción y cada acción del coche: tick T: ...</translation>
    </message>
    <message>
        <source>ends the output with one JSON line: ticks, running, vars, x, z, heading, wall, color, bright, jkx, leds, pen_down</source>
        <translation>termina la salida con una línea JSON: ticks, running, vars, x, z, heading, wall, color, bright, jkx, leds, pen_down</translation>
    </message>
    <message>
        <source>puts these walls in the arena</source>
        <translation>pone estas paredes en la arena</translation>
    </message>
    <message>
        <source>the floor picture</source>
        <translation>la imagen del suelo</translation>
    </message>
    <message>
        <source>saves the floor with the pen&apos;s tracks when the run ends</source>
        <translation>guarda el suelo con las huellas del lápiz cuando termina la ejecución</translation>
    </message>
    <message>
        <source>plays the sounds on the sound card and ticks in real time</source>
        <translation>toca los sonidos en la tarjeta de sonido y avanza en tiempo real</translation>
    </message>
    <message>
        <source>runs in the place of a task, as grading does: its arena, start, seed, clock and spoken commands, on after END until the car is at rest</source>
        <translation>se ejecuta en el lugar de una tarea, como al evaluar: su arena, su salida, su semilla, su reloj y sus órdenes habladas, y sigue después de END hasta que el coche se para</translation>
    </message>
    <message>
        <source>the task of --task&apos;s file, by its id (default: the first)</source>
        <translation>la tarea del archivo de --task, por su identificador (si no, la primera)</translation>
    </message>
    <message>
        <source>the task&apos;s variant, by its name (default: the first)</source>
        <translation>la variante de la tarea, por su nombre (si no, la primera)</translation>
    </message>
    <message>
        <source>the task file</source>
        <translation>el archivo de tareas</translation>
    </message>
    <message>
        <source>the wall file</source>
        <translation>el archivo de paredes</translation>
    </message>
    <message>
        <source>runs to tick T, after the program&apos;s end too, and ends the output with the --state line of that tick</source>
        <translation>se ejecuta hasta el tic T, también después del final del programa, y termina la salida con la línea --state de ese tic</translation>
    </message>
    <message>
        <source>the run is over after {0} ticks, before tick {1}</source>
        <translation>la ejecución termina después de {0} tics, antes del tic {1}</translation>
    </message>
    <message>
        <source>the clip {0} is unreadable</source>
        <translation>no se puede leer el clip {0}</translation>
    </message>
    <message>
        <source>no command{0}</source>
        <translation>no existe la orden{0}</translation>
    </message>
    <message>
        <source>unexpected argument {0} with --version; usage: {1}</source>
        <translation>argumento inesperado {0} con --version; uso: {1}</translation>
    </message>
    <message>
        <source>cannot load the General MIDI soundfont (package timgm6mb-soundfont)</source>
        <translation>no se puede cargar la soundfont General MIDI (paquete timgm6mb-soundfont)</translation>
    </message>
    <message>
        <source>the melody is cut at 600 s</source>
        <translation>la melodía se corta a los 600 s</translation>
    </message>
    <message>
        <source>Qt&apos;s platform {0} does not start</source>
        <translation>la plataforma {0} de Qt no arranca</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY no está definido</translation>
    </message>
    <message>
        <source>cannot reach the display {0}</source>
        <translation>no se llega a la pantalla {0}</translation>
    </message>
    <message>
        <source>cannot open the window: {0}; the commands work without one (varnock-sim --help)</source>
        <translation>no se puede abrir la ventana: {0}; las órdenes funcionan sin ella (varnock-sim --help)</translation>
    </message>
    <message>
        <source>cannot open the task: {0}</source>
        <translation>no se puede abrir la tarea: {0}</translation>
    </message>
    <message>
        <source>cannot open {0}</source>
        <translation>no se puede abrir {0}</translation>
    </message>
    <message>
        <source>{0}: solution {1}</source>
        <translation>{0}: solución {1}</translation>
    </message>
    <message>
        <source>{0} (margin {1}, none to spare)</source>
        <translation>{0} (margen {1}, sin nada de sobra)</translation>
    </message>
    <message>
        <source>{0} (margin {1})</source>
        <translation>{0} (margen {1})</translation>
    </message>
    <message>
        <source>{0}: wrong {1}</source>
        <translation>{0}: programa erróneo {1}</translation>
    </message>
    <message>
        <source>fails as it should: {0}</source>
        <translation>falla, como debe: {0}</translation>
    </message>
    <message>
        <source>it solves the task</source>
        <translation>resuelve la tarea</translation>
    </message>
    <message>
        <source>task &apos;{0}&apos; has no solution, so nothing shows it can be solved: give solution = &quot;FILE.txt&quot;</source>
        <translation>la tarea &apos;{0}&apos; no tiene solución, así que nada demuestra que se pueda resolver: escribe solution = &quot;FILE.txt&quot;</translation>
    </message>
    <message>
        <source>a task file to show in the task editor</source>
        <translation>un archivo de tareas para mostrar en el editor de tareas</translation>
    </message>
    <message>
        <source>the task of --task&apos;s or --edit-task&apos;s file, by its id</source>
        <translation>la tarea del archivo de --task o de --edit-task, por su identificador</translation>
    </message>
    <message>
        <source>{0} opens a task in the window and takes no command</source>
        <translation>{0} abre una tarea en la ventana y no admite ninguna orden</translation>
    </message>
    <message>
        <source>--task-id names a task of --task&apos;s or --edit-task&apos;s file: give one of them</source>
        <translation>--task-id nombra una tarea del archivo de --task o de --edit-task: da uno de los dos</translation>
    </message>
    <message>
        <source>checks only the task with this id</source>
        <translation>comprueba solo la tarea con este identificador</translation>
    </message>
    <message>
        <source>text (a line per goal and program) or json (all of it, with the margins, the room each goal leaves and the warnings of a task near an edge)</source>
        <translation>text (una línea por objetivo y programa) o json (todo, con los márgenes, el espacio que deja cada objetivo y los avisos de una tarea cerca de un límite)</translation>
    </message>
    <message>
        <source>usage:</source>
        <translation>uso:</translation>
    </message>
    <message>
        <source>[--task FILE] [--edit-task FILE] [--task-id ID] [FILE.txt], or varnock-sim COMMAND ...</source>
        <translation>[--task FILE] [--edit-task FILE] [--task-id ID] [FILE.txt], o varnock-sim COMMAND ...</translation>
    </message>
    <message>
        <source>Prints a program on paper, into a PDF file: its lines with their numbers, each with what check finds in it.</source>
        <translation>Imprime un programa en papel, en un archivo PDF: sus líneas con sus números, cada una con lo que check encuentra en ella.</translation>
    </message>
    <message>
        <source>Prints task sheets into a PDF file, a task a page: its title, text and goals, and a picture of the floor with its zones and starts.</source>
        <translation>Imprime hojas de tareas en un archivo PDF, una tarea por página: su título, su texto y sus metas, y un dibujo del suelo con sus zonas y salidas.</translation>
    </message>
    <message>
        <source>writes the PDF into FILE; - writes it to standard output</source>
        <translation>escribe el PDF en el archivo FILE; - lo escribe en la salida estándar</translation>
    </message>
    <message>
        <source>prints only the sheet of the task with this id</source>
        <translation>imprime solo la hoja de la tarea con este id</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>cannot write {0}: {1}</source>
        <translation>no se puede escribir {0}: {1}</translation>
    </message>
    <message>
        <source>cannot read {0}: {1}</source>
        <translation>no se puede leer {0}: {1}</translation>
    </message>
    <message>
        <source>cannot read {0}: it is a named pipe, not a file</source>
        <translation>no se puede leer {0}: es una tubería con nombre, no un archivo</translation>
    </message>
    <message>
        <source>cannot read {0}: it is a device that waits for input, not a file</source>
        <translation>no se puede leer {0}: es un dispositivo que espera datos, no un archivo</translation>
    </message>
    <message>
        <source>cannot read {0}: it holds more than {1}</source>
        <translation>no se puede leer {0}: tiene más de {1}</translation>
    </message>
    <message>
        <source>cannot write {0}: the folder {1} does not exist</source>
        <translation>no se puede escribir {0}: la carpeta {1} no existe</translation>
    </message>
</context>
<context>
    <name>GoalField</name>
    <message>
        <source>Words for the pupil</source>
        <translation>Texto para el alumnado</translation>
    </message>
    <message>
        <source>Name (for a variant that changes it)</source>
        <translation>Nombre (para una variante que lo cambie)</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zona</translation>
    </message>
    <message>
        <source>Checkpoints in order</source>
        <translation>Puntos de control en orden</translation>
    </message>
    <message>
        <source>Stopped there (the program ended, the car at rest)</source>
        <translation>Parado allí (el programa terminado, el coche quieto)</translation>
    </message>
    <message>
        <source>Heading (compass degrees)</source>
        <translation>Rumbo (grados de brújula)</translation>
    </message>
    <message>
        <source>Tolerance (degrees, or units off the line)</source>
        <translation>Tolerancia (grados, o unidades fuera de la línea)</translation>
    </message>
    <message>
        <source>Touches at most</source>
        <translation>Choques como mucho</translation>
    </message>
    <message>
        <source>Touching with</source>
        <translation>Chocando con</translation>
    </message>
    <message>
        <source>Walls that count (one a line; every wall when empty)</source>
        <translation>Paredes que cuentan (una por línea; vacío: todas)</translation>
    </message>
    <message>
        <source>On a dark floor</source>
        <translation>Sobre suelo oscuro</translation>
    </message>
    <message>
        <source>On colour (a COLOR code)</source>
        <translation>Sobre el color (un código COLOR)</translation>
    </message>
    <message>
        <source>For at least (% of the ticks)</source>
        <translation>Durante al menos (% de los tics)</translation>
    </message>
    <message>
        <source>The line to draw</source>
        <translation>La línea que dibujar</translation>
    </message>
    <message>
        <source>Line covered at least (%)</source>
        <translation>Línea cubierta al menos (%)</translation>
    </message>
    <message>
        <source>Ink off the line at most (%)</source>
        <translation>Tinta fuera de la línea como mucho (%)</translation>
    </message>
    <message>
        <source>Printed line</source>
        <translation>Línea escrita</translation>
    </message>
    <message>
        <source>A printed line contains</source>
        <translation>Una línea escrita contiene</translation>
    </message>
    <message>
        <source>Never printed</source>
        <translation>Nunca escrito</translation>
    </message>
    <message>
        <source>Printed lines in order (one a line)</source>
        <translation>Líneas escritas en orden (una por línea)</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Final value</source>
        <translation>Valor final</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>VOICEX clip</source>
        <translation>Clip de VOICEX</translation>
    </message>
    <message>
        <source>LEDs</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>Ended within (ticks; the limit when empty)</source>
        <translation>Terminado en (tics; vacío: el límite)</translation>
    </message>
    <message>
        <source>Judged</source>
        <translation>Se evalúa</translation>
    </message>
    <message>
        <source>Held for (ticks in a row)</source>
        <translation>Mantenido durante (tics seguidos)</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Hints when this goal fails (one a line, offered one by one)</source>
        <translation>Pistas cuando falla este objetivo (una por línea, ofrecidas de una en una)</translation>
    </message>
    <message>
        <source>Hidden from the pupil until the run is over</source>
        <translation>Oculto al alumnado hasta que acabe la ejecución</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>## The VIDIZAV language in one page</source>
        <translation>## El lenguaje VIDIZAV en una página</translation>
    </message>
    <message>
        <source>A program is plain text, one program line per text line: a line number,
the word `REM`, and the statement in double quotes. The first line numbered
0 or more must be the header `VIDIZAV`. A text line that is no program line
is skipped, and so is a program line with a slip in it (`rem` in small
letters, a missing quote), without a word: `varnock-sim check FILE.txt` says
which lines and why.</source>
        <translation>Un programa es texto normal, una línea de programa por cada línea del texto: un número de línea,
la palabra `REM` y la instrucción entre comillas dobles. La primera línea con un número
de 0 o más tiene que ser la cabecera `VIDIZAV`. Una línea del texto que no es una línea de programa
se salta, y también una línea de programa con un error (`rem` en minúsculas,
unas comillas que faltan), sin decir nada: `varnock-sim check FILE.txt` te dice
qué líneas son y por qué.</translation>
    </message>
    <message>
        <source>A `;` outside the quotes separates the parts of a line, like a blank, so
after the statement it starts a comment. Lines of plain text, such as the
`;` lines of the examples, are skipped as comments. But a `;` in front of a
line number does not switch a program line off: `; 20 REM &quot;FD 50&quot;` still
runs.</source>
        <translation>Un `;` fuera de las comillas separa las partes de una línea, como un espacio, así que
detrás de la instrucción empieza un comentario. Las líneas de texto normal, como las líneas
con `;` de los ejemplos, se saltan como comentarios. Pero un `;` delante de un
número de línea no desactiva una línea de programa: `; 20 REM &quot;FD 50&quot;` se sigue
ejecutando.</translation>
    </message>
    <message>
        <source>One statement runs per tick (0.01 s). Lines are found by number: after a
statement the program goes on with the first line numbered one more or
higher, in the order the lines stand in the text. Numbers are whole numbers
from -32768 to 32767 and wrap around (32767 + 1 is -32768); variables are the
26 letters `A` to `Z`, all 0 when a run starts. True is -1, false 0; any
value other than 0 counts as true. A division by zero gives 0. Keywords,
functions and variables are written in capitals.</source>
        <translation>En cada tic (0,01 s) se ejecuta una instrucción. Las líneas se buscan por su número: después de una
instrucción, el programa sigue en la primera línea cuyo número es uno más o
mayor, en el orden en que las líneas están en el texto. Los números son enteros
de -32768 a 32767 y dan la vuelta (32767 + 1 es -32768); las variables son las
26 letras de la `A` a la `Z`, todas a 0 cuando empieza una ejecución. Verdadero es -1, falso es 0; cualquier
valor distinto de 0 cuenta como verdadero. Dividir entre cero da 0. Las palabras clave,
las funciones y las variables se escriben en mayúsculas.</translation>
    </message>
    <message>
        <source>**Statements**</source>
        <translation>**Instrucciones**</translation>
    </message>
    <message>
        <source>| Statement | What it does |</source>
        <translation>| Instrucción | Qué hace |</translation>
    </message>
    <message>
        <source>| `A = expr` | sets a variable |</source>
        <translation>| `A = expr` | da un valor a una variable |</translation>
    </message>
    <message>
        <source>| `PRINT expr` | writes `&gt; value &lt;` to the message pane |</source>
        <translation>| `PRINT expr` | escribe `&gt; value &lt;` en el panel de mensajes |</translation>
    </message>
    <message>
        <source>| `GOTO n`, `END` | jumps to line n; ends the program (so does `GOTO 0`) |</source>
        <translation>| `GOTO n`, `END` | salta a la línea n; termina el programa (también `GOTO 0`) |</translation>
    </message>
    <message>
        <source>| `IF cond THEN n` | jumps to line n when cond is not 0 (only a line number may follow THEN) |</source>
        <translation>| `IF cond THEN n` | salta a la línea n cuando cond no es 0 (después de THEN solo puede ir un número de línea) |</translation>
    </message>
    <message>
        <source>| `FOR v = a TO b` ... `NEXT v` | counts v from a up to b; the body runs at least once |</source>
        <translation>| `FOR v = a TO b` ... `NEXT v` | cuenta v desde a hasta b; lo de dentro se ejecuta al menos una vez |</translation>
    </message>
    <message>
        <source>| `GOSUB n`, `RETURN` | calls the subroutine at line n (up to 100 deep), returns after the GOSUB |</source>
        <translation>| `GOSUB n`, `RETURN` | llama a la subrutina de la línea n (hasta 100 niveles), vuelve detrás del GOSUB |</translation>
    </message>
    <message>
        <source>| `WAIT n` | waits n ticks |</source>
        <translation>| `WAIT n` | espera n tics |</translation>
    </message>
    <message>
        <source>| `FD n`, `BK n`, `LT n`, `RT n` | drives forward, back, turns left or right for n ticks, then brakes |</source>
        <translation>| `FD n`, `BK n`, `LT n`, `RT n` | va hacia delante, hacia atrás, gira a la izquierda o a la derecha durante n tics y luego frena |</translation>
    </message>
    <message>
        <source>| `FDX`, `BKX`, `LTX`, `RTX`, `STX` | drives or turns until told otherwise; STX brakes |</source>
        <translation>| `FDX`, `BKX`, `LTX`, `RTX`, `STX` | va o gira hasta que se le diga otra cosa; STX frena |</translation>
    </message>
    <message>
        <source>| `MOTOR l, r` | sets the wheel speeds, -255 to 255 each |</source>
        <translation>| `MOTOR l, r` | pone la velocidad de las ruedas, de -255 a 255 cada una |</translation>
    </message>
    <message>
        <source>| `SETXY x, y` | puts the car at floor pixel (x, y) from the centre, -256 to 256, y up |</source>
        <translation>| `SETXY x, y` | pone el coche en el píxel del suelo (x, y) contando desde el centro, de -256 a 256, y hacia arriba |</translation>
    </message>
    <message>
        <source>| `PD`, `PU` | pen down (the car draws its track), pen up |</source>
        <translation>| `PD`, `PU` | baja el lápiz (el coche dibuja su huella), sube el lápiz |</translation>
    </message>
    <message>
        <source>| `SETPC c`, `SETW w`, `SETBG c` | pen colour 0 to 47, pen width, fills the floor with colour c |</source>
        <translation>| `SETPC c`, `SETW w`, `SETBG c` | color del lápiz de 0 a 47, grosor del lápiz, llena el suelo con el color c |</translation>
    </message>
    <message>
        <source>| `LED n` | the three LEDs from the low three bits of n; a 0 bit lights its LED |</source>
        <translation>| `LED n` | los tres LED según los tres bits más bajos de n; un bit 0 enciende su LED |</translation>
    </message>
    <message>
        <source>| `PLAY digits` | plays pairs of note and length digits (hexadecimal) and waits for the tune |</source>
        <translation>| `PLAY digits` | toca parejas de cifras de nota y duración (hexadecimales) y espera a que termine la melodía |</translation>
    </message>
    <message>
        <source>| `KEY k` | moves the tunes of PLAY k notes up the scale, 0 to 7 |</source>
        <translation>| `KEY k` | sube k notas en la escala las melodías de PLAY, de 0 a 7 |</translation>
    </message>
    <message>
        <source>| `VOICEX n` | says clip n: 0 to 93 (male voice), 100 to 193 (female), 300 to 393 (your WAV folder) |</source>
        <translation>| `VOICEX n` | dice el clip n: de 0 a 93 (voz de hombre), de 100 a 193 (voz de mujer), de 300 a 393 (tu carpeta WAV) |</translation>
    </message>
    <message>
        <source>| `CLOCK` | says the time and waits until it has |</source>
        <translation>| `CLOCK` | dice la hora y espera hasta terminar |</translation>
    </message>
    <message>
        <source>| `REM` | nothing |</source>
        <translation>| `REM` | nada |</translation>
    </message>
    <message>
        <source>**Functions**</source>
        <translation>**Funciones**</translation>
    </message>
    <message>
        <source>| Function | Value |</source>
        <translation>| Función | Valor |</translation>
    </message>
    <message>
        <source>| `JKX` | the sensor port: bit 0, 1, 2 are 1 while the left, front, right bumper touches nothing; bit 3, 4, 5 are 1 while the left, middle, right ground sensor sees a dark floor |</source>
        <translation>| `JKX` | el puerto de los sensores: los bits 0, 1, 2 valen 1 mientras el parachoques izquierdo, delantero, derecho no toca nada; los bits 3, 4, 5 valen 1 mientras el sensor de suelo izquierdo, del centro, derecho ve un suelo oscuro |</translation>
    </message>
    <message>
        <source>| `JK0`, `JK1`, `JK2`, `JK3`, `JK4`, `JK5` | one bit of JKX: 0, or 1, 2, 4, 8, 16, 32 |</source>
        <translation>| `JK0`, `JK1`, `JK2`, `JK3`, `JK4`, `JK5` | un bit de JKX: 0, o 1, 2, 4, 8, 16, 32 |</translation>
    </message>
    <message>
        <source>| `COLOR3`, `COLOR4`, `COLOR5` | colour class (0 black, 1 white, 2 to 73) under the left, middle, right ground sensor |</source>
        <translation>| `COLOR3`, `COLOR4`, `COLOR5` | clase de color (0 negro, 1 blanco, de 2 a 73) bajo el sensor de suelo izquierdo, del centro, derecho |</translation>
    </message>
    <message>
        <source>| `COMPASS` | the car&apos;s heading in degrees, 0 up the screen, clockwise |</source>
        <translation>| `COMPASS` | el rumbo del coche en grados, 0 hacia arriba en la pantalla, en el sentido de las agujas del reloj |</translation>
    </message>
    <message>
        <source>| `RANDOM(n)` | a random number from 0 to n - 1 |</source>
        <translation>| `RANDOM(n)` | un número al azar de 0 a n - 1 |</translation>
    </message>
    <message>
        <source>| `SIN(x)`, `COS(x)` | 128 + 127 sin(x degrees), rounded: 1 to 255 |</source>
        <translation>| `SIN(x)`, `COS(x)` | 128 + 127 sen(x grados), redondeado: de 1 a 255 |</translation>
    </message>
    <message>
        <source>| `HOUR`, `MINUTE`, `SECOND` | the computer&apos;s clock |</source>
        <translation>| `HOUR`, `MINUTE`, `SECOND` | el reloj del ordenador |</translation>
    </message>
    <message>
        <source>| `RECO` | the spoken command heard in the last second: 1 Hello, 2 Forward, 3 Back, 4 Left, 5 Right, 6 What song can you sing, 7 What time is it; else 0 |</source>
        <translation>| `RECO` | la orden hablada que se oyó en el último segundo: 1 Hello, 2 Forward, 3 Back, 4 Left, 5 Right, 6 What song can you sing, 7 What time is it; si no, 0 |</translation>
    </message>
    <message>
        <source>| `0x1F`, `017` | numbers in hexadecimal (0x) and octal (a leading 0) |</source>
        <translation>| `0x1F`, `017` | números en hexadecimal (0x) y en octal (un 0 delante) |</translation>
    </message>
    <message>
        <source>**Operators, from loosest to tightest.** Each level groups to the right, and
the order is unusual: `AND` and `OR` bind tighter than `*`, and all
comparisons are looser than `+`.</source>
        <translation>**Operadores, de los que menos unen a los que más.** Cada nivel agrupa hacia la derecha, y
el orden es poco habitual: `AND` y `OR` unen más que `*`, y todas las
comparaciones unen menos que `+`.</translation>
    </message>
    <message>
        <source>| Level | Operators |</source>
        <translation>| Nivel | Operadores |</translation>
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
        <translation>| 6 | `OR`, `AND` (bit a bit) |</translation>
    </message>
    <message>
        <source>| 7 | `-x`, `NOT x` (bitwise) |</source>
        <translation>| 7 | `-x`, `NOT x` (bit a bit) |</translation>
    </message>
    <message>
        <source>So `2 * 3 OR 4` is 14, `10 - 2 - 3` is 11, and `A = 1 AND B = 2` means
`A = ((1 AND B) = 2)`: write conditions with brackets, `(A = 1) AND (B = 2)`.
`NOT` flips every bit: `NOT 0` is -1, but `NOT 8` is -9, which is still true.</source>
        <translation>Así, `2 * 3 OR 4` da 14, `10 - 2 - 3` da 11, y `A = 1 AND B = 2` significa
`A = ((1 AND B) = 2)`: escribe las condiciones con paréntesis, `(A = 1) AND (B = 2)`.
`NOT` cambia todos los bits: `NOT 0` es -1, pero `NOT 8` es -9, que sigue siendo verdadero.</translation>
    </message>
    <message>
        <source>More programs are in `examples/`; `square.txt` and `maze.txt` go with the
wall files of the same names (the &quot;Wall&quot; button, or `run --walls`).</source>
        <translation>Hay más programas en `examples/`; `square.txt` y `maze.txt` van con los
archivos de paredes del mismo nombre (el botón &quot;Pared&quot; o `run --walls`).</translation>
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
10 REM &quot;VIDIZAV&quot;          ; la cabecera
20 REM &quot;FOR I = 1 TO 3&quot;
30 REM &quot;PRINT I * I&quot;      ; muestra &gt; 1 &lt;, &gt; 4 &lt;, &gt; 9 &lt; en el panel de mensajes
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
; Avanza hasta que el parachoques delantero toca algo y luego se aparta.
20 REM &quot;FDX&quot;
30 REM &quot;IF JK1 THEN 30&quot;             ; JK1 vale 2 mientras delante no toca nada
40 REM &quot;BK 30&quot;
50 REM &quot;RT 38&quot;                      ; un cuarto de vuelta
60 REM &quot;IF (COMPASS &gt; 80) AND (COMPASS &lt; 100) THEN 80&quot;
70 REM &quot;GOTO 20&quot;
80 REM &quot;PLAY 1333538A&quot;              ; do, mi, sol y luego un do agudo largo
90 REM &quot;END&quot;
```</translation>
    </message>
</context>
<context>
    <name>Paper</name>
    <message>
        <source>… {0} more lines</source>
        <translation>… {0} líneas más</translation>
    </message>
    <message>
        <source>page {0}</source>
        <translation>página {0}</translation>
    </message>
    <message>
        <source>column {0}</source>
        <translation>columna {0}</translation>
    </message>
    <message>
        <source>The checker finds nothing to say.</source>
        <translation>El revisor no encuentra nada que decir.</translation>
    </message>
    <message>
        <source>The checker finds errors: {0}, warnings: {1}.</source>
        <translation>El revisor encuentra errores: {0}, avisos: {1}.</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 punto</translation>
    </message>
    <message>
        <source>{0} points</source>
        <translation>{0} puntos</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Metas</translation>
    </message>
    <message>
        <source>Your program</source>
        <translation>Tu programa</translation>
    </message>
    <message>
        <source>uses {0}</source>
        <translation>usa {0}</translation>
    </message>
    <message>
        <source>does not use {0}</source>
        <translation>no usa {0}</translation>
    </message>
    <message>
        <source>has at most {0} lines</source>
        <translation>tiene como mucho {0} líneas</translation>
    </message>
</context>
<context>
    <name>Simulator</name>
    <message>
        <source>The car&apos;s physics went wrong; the car was put back at the start.</source>
        <translation>La física del coche ha fallado; el coche ha vuelto a la salida.</translation>
    </message>
    <message>
        <source>Left out 1 wall that lies beyond {0} units or has a number that is not finite.</source>
        <translation>Se ha dejado fuera 1 pared que está a más de {0} unidades o tiene un número que no es finito.</translation>
    </message>
    <message>
        <source>Left out {0} walls that lie beyond {1} units or have numbers that are not finite.</source>
        <translation>Se han dejado fuera {0} paredes que están a más de {1} unidades o tienen números que no son finitos.</translation>
    </message>
    <message>
        <source>cannot load the picture {0}: {1}</source>
        <translation>no se puede cargar la imagen {0}: {1}</translation>
    </message>
    <message>
        <source>cannot load the picture {0}: it is {1} x {2} pixels, more than {3} a side</source>
        <translation>no se puede cargar la imagen {0}: tiene {1} x {2} píxeles, más de {3} por lado</translation>
    </message>
    <message>
        <source>the picture {0} is empty</source>
        <translation>la imagen {0} está vacía</translation>
    </message>
    <message>
        <source>cannot write the picture {0}: {1}</source>
        <translation>no se puede escribir la imagen {0}: {1}</translation>
    </message>
</context>
<context>
    <name>TaskForm</name>
    <message>
        <source>The title of the whole lesson</source>
        <translation>El título de toda la lección</translation>
    </message>
    <message>
        <source>The name reports and --task give this task</source>
        <translation>El nombre que dan a esta tarea los informes y --task</translation>
    </message>
    <message>
        <source>The title the pupil sees</source>
        <translation>El título que ve el alumnado</translation>
    </message>
    <message>
        <source>What the task asks of the pupil</source>
        <translation>Lo que la tarea pide al alumnado</translation>
    </message>
    <message>
        <source>The task&apos;s hints, one a line</source>
        <translation>Las pistas de la tarea, una por línea</translation>
    </message>
    <message>
        <source>How many runs fail before a hint</source>
        <translation>Cuántas ejecuciones fallan antes de una pista</translation>
    </message>
    <message>
        <source>Whether the pupil may see the path</source>
        <translation>Si el alumnado puede ver el camino</translation>
    </message>
    <message>
        <source>How long a run may last</source>
        <translation>Cuánto puede durar una ejecución</translation>
    </message>
    <message>
        <source>Where RANDOM&apos;s numbers start</source>
        <translation>Dónde empiezan los números de RANDOM</translation>
    </message>
    <message>
        <source>Statements a program must not use</source>
        <translation>Instrucciones que un programa no puede usar</translation>
    </message>
    <message>
        <source>Statements a program must use</source>
        <translation>Instrucciones que un programa tiene que usar</translation>
    </message>
    <message>
        <source>How many lines a program may have</source>
        <translation>Cuántas líneas puede tener un programa</translation>
    </message>
    <message>
        <source>The task&apos;s wall file</source>
        <translation>El archivo de paredes de la tarea</translation>
    </message>
    <message>
        <source>The picture on the floor</source>
        <translation>La imagen del suelo</translation>
    </message>
    <message>
        <source>The program the check expects to pass</source>
        <translation>El programa que la comprobación espera que pase</translation>
    </message>
    <message>
        <source>Programs the check expects to fail</source>
        <translation>Programas que la comprobación espera que fallen</translation>
    </message>
</context>
<context>
    <name>Tasks</name>
    <message>
        <source>entered zone &apos;{0}&apos;</source>
        <translation>entró en la zona &apos;{0}&apos;</translation>
    </message>
    <message>
        <source>kept {0} from zone &apos;{1}&apos;</source>
        <translation>se mantuvo a {0} de la zona &apos;{1}&apos;</translation>
    </message>
    <message>
        <source>keep out of zone &apos;{0}&apos;</source>
        <translation>no entres en la zona &apos;{0}&apos;</translation>
    </message>
    <message>
        <source>checkpoints {0} of {1}</source>
        <translation>puntos de control {0} de {1}</translation>
    </message>
    <message>
        <source>{0} of {1} checkpoints in order</source>
        <translation>{0} de {1} puntos de control en orden</translation>
    </message>
    <message>
        <source>{0}, next &apos;{1}&apos;</source>
        <translation>{0}, el siguiente es &apos;{1}&apos;</translation>
    </message>
    <message>
        <source>{0}, {1} from it at the closest</source>
        <translation>{0}, a {1} de él en el punto más cercano</translation>
    </message>
    <message>
        <source>pass {0} in order</source>
        <translation>pasa por {0} en orden</translation>
    </message>
    <message>
        <source>ink on the line {0}%</source>
        <translation>tinta en la línea {0} %</translation>
    </message>
    <message>
        <source>ink covers {0}% of the line (at least {1}%), {2}% of the ink lies off it (at most {3}%)</source>
        <translation>la tinta cubre el {0} % de la línea (al menos el {1} %), el {2} % de la tinta queda fuera (como mucho el {3} %)</translation>
    </message>
    <message>
        <source>draw the line</source>
        <translation>dibuja la línea</translation>
    </message>
    <message>
        <source>ended after {0}</source>
        <translation>terminó después de {0}</translation>
    </message>
    <message>
        <source>{0} of {1}</source>
        <translation>{0} de {1}</translation>
    </message>
    <message>
        <source>still running after {0} ticks</source>
        <translation>sigue en marcha después de {0} tics</translation>
    </message>
    <message>
        <source>ended after {0} ticks (at most {1})</source>
        <translation>terminó después de {0} tics (como mucho {1})</translation>
    </message>
    <message>
        <source>end the program in time</source>
        <translation>termina el programa a tiempo</translation>
    </message>
    <message>
        <source>colour {0}</source>
        <translation>color {0}</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>oscuro</translation>
    </message>
    <message>
        <source>{0}% of ticks on {1} (at least {2}%)</source>
        <translation>{0} % de los tics sobre {1} (al menos {2} %)</translation>
    </message>
    <message>
        <source>keep the middle sensor on {0} for {1}% of the time</source>
        <translation>mantén el sensor del centro sobre {0} durante el {1} % del tiempo</translation>
    </message>
    <message>
        <source>heading {0} off {1} (at most {2})</source>
        <translation>rumbo desviado {0} de {1} (como mucho {2})</translation>
    </message>
    <message>
        <source>{0} off at its closest</source>
        <translation>{0} de desvío en el mejor momento</translation>
    </message>
    <message>
        <source>face {0} degrees</source>
        <translation>mira hacia {0} grados</translation>
    </message>
    <message>
        <source>LEDs {0}</source>
        <translation>LED {0}</translation>
    </message>
    <message>
        <source>{0} outside zone &apos;{1}&apos;</source>
        <translation>{0} fuera de la zona &apos;{1}&apos;</translation>
    </message>
    <message>
        <source>set the LEDs</source>
        <translation>pon los LED</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>{0}, ... ({1} lines)</source>
        <translation>{0}, ... ({1} líneas)</translation>
    </message>
    <message>
        <source>printed {0} of {1}</source>
        <translation>escribió {0} de {1}</translation>
    </message>
    <message>
        <source>printed it</source>
        <translation>lo escribió</translation>
    </message>
    <message>
        <source>a line containing &apos;{0}&apos;</source>
        <translation>una línea que contenga &apos;{0}&apos;</translation>
    </message>
    <message>
        <source>the line &apos;{0}&apos;</source>
        <translation>la línea &apos;{0}&apos;</translation>
    </message>
    <message>
        <source>never printed {0}</source>
        <translation>nunca escribió {0}</translation>
    </message>
    <message>
        <source>printed {0}</source>
        <translation>escribió {0}</translation>
    </message>
    <message>
        <source>never printed {0}; printed {1}</source>
        <translation>nunca escribió {0}; escribió {1}</translation>
    </message>
    <message>
        <source>{0} instead of {1}</source>
        <translation>{0} en lugar de {1}</translation>
    </message>
    <message>
        <source>print {0}, in order</source>
        <translation>escribe {0}, en este orden</translation>
    </message>
    <message>
        <source>never print a line containing &apos;{0}&apos;</source>
        <translation>nunca escribas una línea que contenga &apos;{0}&apos;</translation>
    </message>
    <message>
        <source>never print &apos;{0}&apos;</source>
        <translation>nunca escribas &apos;{0}&apos;</translation>
    </message>
    <message>
        <source>print a line containing &apos;{0}&apos;</source>
        <translation>escribe una línea que contenga &apos;{0}&apos;</translation>
    </message>
    <message>
        <source>print &apos;{0}&apos;</source>
        <translation>escribe &apos;{0}&apos;</translation>
    </message>
    <message>
        <source>ahead of the car</source>
        <translation>delante del coche</translation>
    </message>
    <message>
        <source>behind the car</source>
        <translation>detrás del coche</translation>
    </message>
    <message>
        <source>to the car&apos;s right</source>
        <translation>a la derecha del coche</translation>
    </message>
    <message>
        <source>to the car&apos;s left</source>
        <translation>a la izquierda del coche</translation>
    </message>
    <message>
        <source>inside zone &apos;{0}&apos; ({1} from its edge)</source>
        <translation>dentro de la zona &apos;{0}&apos; (a {1} del borde)</translation>
    </message>
    <message>
        <source>{0} from zone &apos;{1}&apos;, {2}</source>
        <translation>a {0} de la zona &apos;{1}&apos;, {2}</translation>
    </message>
    <message>
        <source>after being inside it</source>
        <translation>después de haber estado dentro</translation>
    </message>
    <message>
        <source>{0} at its closest</source>
        <translation>a {0} en el punto más cercano</translation>
    </message>
    <message>
        <source>stop in zone &apos;{0}&apos;</source>
        <translation>para en la zona &apos;{0}&apos;</translation>
    </message>
    <message>
        <source>reach zone &apos;{0}&apos;</source>
        <translation>llega a la zona &apos;{0}&apos;</translation>
    </message>
    <message>
        <source>heard {0}</source>
        <translation>se oyó {0}</translation>
    </message>
    <message>
        <source>heard {0} in zone &apos;{1}&apos;</source>
        <translation>se oyó {0} en la zona &apos;{1}&apos;</translation>
    </message>
    <message>
        <source>heard no {0}</source>
        <translation>no se oyó ningún {0}</translation>
    </message>
    <message>
        <source>heard {0} only outside zone &apos;{1}&apos;</source>
        <translation>se oyó {0} solo fuera de la zona &apos;{1}&apos;</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>sonido</translation>
    </message>
    <message>
        <source>make a sound</source>
        <translation>haz un sonido</translation>
    </message>
    <message>
        <source>make a sound in zone &apos;{0}&apos;</source>
        <translation>haz un sonido en la zona &apos;{0}&apos;</translation>
    </message>
    <message>
        <source>never measured</source>
        <translation>nunca se midió</translation>
    </message>
    <message>
        <source>{0} for fewer than {1} ticks in a row: {2} at most</source>
        <translation>{0} durante menos de {1} tics seguidos: {2} como mucho</translation>
    </message>
    <message>
        <source>at best {0}</source>
        <translation>en el mejor caso {0}</translation>
    </message>
    <message>
        <source>{0}, but the car had not stopped</source>
        <translation>{0}, pero el coche no se había parado</translation>
    </message>
    <message>
        <source>{0} = {1} (wanted {2})</source>
        <translation>{0} = {1} (tenía que ser {2})</translation>
    </message>
    <message>
        <source>{0} ends as {1}</source>
        <translation>{0} termina valiendo {1}</translation>
    </message>
    <message>
        <source>{0} touch (at most {1})</source>
        <translation>{0} choque (como mucho {1})</translation>
    </message>
    <message>
        <source>{0} touches (at most {1})</source>
        <translation>{0} choques (como mucho {1})</translation>
    </message>
    <message>
        <source>touch no wall</source>
        <translation>no toques ninguna pared</translation>
    </message>
    <message>
        <source>touch walls at most {0} times</source>
        <translation>toca las paredes como mucho {0} veces</translation>
    </message>
    <message>
        <source>the run failed: its grading process {0}</source>
        <translation>la ejecución falló: su proceso de evaluación {0}</translation>
    </message>
    <message>
        <source>variant &apos;{0}&apos;: {1}</source>
        <translation>variante &apos;{0}&apos;: {1}</translation>
    </message>
    <message>
        <source>{0} is written with {1}: name {1}</source>
        <translation>{0} se escribe con {1}: pon {1}</translation>
    </message>
    <message>
        <source>a rule names a statement ({0}), a function or sensor ({1}) or an operator ({2})</source>
        <translation>una regla nombra una instrucción ({0}), una función o un sensor ({1}) o un operador ({2})</translation>
    </message>
    <message>
        <source>line {0} uses {1}, which this task forbids</source>
        <translation>la línea {0} usa {1}, y esta tarea lo prohíbe</translation>
    </message>
    <message>
        <source>the program must use {0}</source>
        <translation>el programa tiene que usar {0}</translation>
    </message>
    <message>
        <source>the program has {0} lines, at most {1} allowed</source>
        <translation>el programa tiene {0} líneas, y como mucho se permiten {1}</translation>
    </message>
    <message>
        <source>check finds an error at text line {0}:{1}: {2}</source>
        <translation>check encuentra un error en la línea {0}:{1} del texto: {2}</translation>
    </message>
    <message>
        <source>no VIDIZAV header: the program did not run</source>
        <translation>no hay cabecera VIDIZAV: el programa no se ejecutó</translation>
    </message>
    <message>
        <source>{0} unit</source>
        <translation>{0} unidad</translation>
    </message>
    <message>
        <source>{0} units</source>
        <translation>{0} unidades</translation>
    </message>
    <message>
        <source>{0} degree</source>
        <translation>{0} grado</translation>
    </message>
    <message>
        <source>{0} degrees</source>
        <translation>{0} grados</translation>
    </message>
    <message>
        <source>{0} s</source>
        <translation>{0} s</translation>
    </message>
    <message>
        <source>at {0} s (tick {1})</source>
        <translation>a los {0} s (tic {1})</translation>
    </message>
    <message>
        <source>{0} {1}</source>
        <translation>{0} {1}</translation>
    </message>
    <message>
        <source>line {0}</source>
        <translation>la línea {0}</translation>
    </message>
    <message>
        <source>{0}; {1} was running {2}</source>
        <translation>{0}; se estaba ejecutando {1} {2}</translation>
    </message>
    <message>
        <source>was killed at its job&apos;s limit of {0} s of processor time</source>
        <translation>se detuvo al llegar al límite de su trabajo, {0} s de tiempo de procesador</translation>
    </message>
    <message>
        <source>was killed after using no processor time for {0} s (stopped, or waiting for what never came)</source>
        <translation>se detuvo después de no usar tiempo de procesador durante {0} s (parado, o esperando algo que nunca llegó)</translation>
    </message>
    <message>
        <source>was killed by signal {0} ({1})</source>
        <translation>se detuvo por la señal {0} ({1})</translation>
    </message>
    <message>
        <source>ended with status {0}</source>
        <translation>terminó con el estado {0}</translation>
    </message>
    <message>
        <source>stopped in the middle</source>
        <translation>se paró a la mitad</translation>
    </message>
    <message>
        <source>died before it started</source>
        <translation>murió antes de empezar</translation>
    </message>
    <message>
        <source>{0}.hints gives {1} hints and hints {2}: give each hint in every language, in the same order</source>
        <translation>{0}.hints da {1} pistas y hints {2}: da cada pista en todos los idiomas, en el mismo orden</translation>
    </message>
    <message>
        <source>this goal needs {0}</source>
        <translation>este objetivo necesita {0}</translation>
    </message>
    <message>
        <source>zone must name a zone</source>
        <translation>zone tiene que nombrar una zona</translation>
    </message>
    <message>
        <source>zones must name the zones to pass, in order</source>
        <translation>zones tiene que nombrar las zonas por las que pasar, en orden</translation>
    </message>
    <message>
        <source>path lists at most {0} points</source>
        <translation>path da como mucho {0} puntos</translation>
    </message>
    <message>
        <source>path lists points [x, y]</source>
        <translation>path da puntos [x, y]</translation>
    </message>
    <message>
        <source>path = [[x, y], [x, y], ...] of two points or more</source>
        <translation>path = [[x, y], [x, y], ...] con dos puntos o más</translation>
    </message>
    <message>
        <source>color = CODE or dark = true</source>
        <translation>color = CODE o dark = true</translation>
    </message>
    <message>
        <source>give dark = true or color = CODE, not both</source>
        <translation>indica dark = true o color = CODE, no los dos</translation>
    </message>
    <message>
        <source>leds lists LED0, LED1 and LED2: 1 lit, 0 dark, -1 either</source>
        <translation>leds da LED0, LED1 y LED2: 1 encendido, 0 apagado, -1 da igual</translation>
    </message>
    <message>
        <source>a print goal needs line = &quot;...&quot; or contains = &quot;...&quot;</source>
        <translation>un objetivo print necesita line = &quot;...&quot; o contains = &quot;...&quot;</translation>
    </message>
    <message>
        <source>give {0} or {1}, not both</source>
        <translation>indica {0} o {1}, no los dos</translation>
    </message>
    <message>
        <source>never goes with line or contains: lines = [] is a program that prints nothing</source>
        <translation>never no va con line ni con contains: lines = [] es un programa que no escribe nada</translation>
    </message>
    <message>
        <source>{0} to {1}</source>
        <translation>de {0} a {1}</translation>
    </message>
    <message>
        <source>{0} or {1}</source>
        <translation>{0} o {1}</translation>
    </message>
    <message>
        <source>{0}, {1}</source>
        <translation>{0}, {1}</translation>
    </message>
    <message>
        <source>voice must be a clip VOICEX says: {0}</source>
        <translation>voice tiene que ser un clip que diga VOICEX: {0}</translation>
    </message>
    <message>
        <source>voice names a clip of VOICEX: write sound = &quot;voice&quot; with it</source>
        <translation>voice nombra un clip de VOICEX: escribe sound = &quot;voice&quot; con él</translation>
    </message>
    <message>
        <source>sound must be &quot;any&quot;, &quot;play&quot;, &quot;voice&quot; or &quot;clock&quot;</source>
        <translation>sound tiene que ser &quot;any&quot;, &quot;play&quot;, &quot;voice&quot; o &quot;clock&quot;</translation>
    </message>
    <message>
        <source>variable must be one capital letter A to Z</source>
        <translation>variable tiene que ser una letra mayúscula de la A a la Z</translation>
    </message>
    <message>
        <source>by must be &quot;any&quot;, &quot;bumpers&quot; or &quot;chassis&quot;</source>
        <translation>by tiene que ser &quot;any&quot;, &quot;bumpers&quot; o &quot;chassis&quot;</translation>
    </message>
    <message>
        <source>the task</source>
        <translation>la tarea</translation>
    </message>
    <message>
        <source>variant &apos;{0}&apos;</source>
        <translation>la variante &apos;{0}&apos;</translation>
    </message>
    <message>
        <source>this goal counts touches of walls, but {0} has no wall file: give walls = &quot;FILE.wls&quot;</source>
        <translation>este objetivo cuenta los choques con paredes, pero {0} no tiene archivo de paredes: indica walls = &quot;FILE.wls&quot;</translation>
    </message>
    <message>
        <source>no wall &apos;{0}&apos; in {1}{3}</source>
        <translation>no hay ninguna pared &apos;{0}&apos; en {1}{3}</translation>
    </message>
    <message>
        <source>no wall &apos;{0}&apos; in {1} of {2}{3}</source>
        <translation>no hay ninguna pared &apos;{0}&apos; en {1} de {2}{3}</translation>
    </message>
    <message>
        <source>: write &apos;{0}&apos;, as the wall file does</source>
        <translation>: escribe &apos;{0}&apos;, como en el archivo de paredes</translation>
    </message>
    <message>
        <source>, which holds no walls</source>
        <translation>, que no tiene paredes</translation>
    </message>
    <message>
        <source>: its walls are {0}</source>
        <translation>: sus paredes son {0}</translation>
    </message>
    <message>
        <source>{0}: not a progress file of varnock-sim</source>
        <translation>{0}: no es un archivo de progreso de varnock-sim</translation>
    </message>
    <message>
        <source>task must be an array of tables</source>
        <translation>task tiene que ser una lista de tablas</translation>
    </message>
    <message>
        <source>{0}: damaged ({1})</source>
        <translation>{0}: estropeado ({1})</translation>
    </message>
    <message>
        <source>a task without {0}</source>
        <translation>una tarea sin {0}</translation>
    </message>
    <message>
        <source>{0} must be a text</source>
        <translation>{0} tiene que ser un texto</translation>
    </message>
    <message>
        <source>runs must be a count</source>
        <translation>runs tiene que ser una cantidad</translation>
    </message>
    <message>
        <source>hints must be a count</source>
        <translation>hints tiene que ser una cantidad</translation>
    </message>
    <message>
        <source>solved must be true or false</source>
        <translation>solved tiene que ser true o false</translation>
    </message>
    <message>
        <source>first_solved must be a date and time</source>
        <translation>first_solved tiene que ser una fecha y hora</translation>
    </message>
    <message>
        <source>a task solved without its program</source>
        <translation>una tarea resuelta sin su programa</translation>
    </message>
    <message>
        <source>{0} must lie between {1} and {2}</source>
        <translation>{0} tiene que estar entre {1} y {2}</translation>
    </message>
    <message>
        <source>unknown key &apos;{0}&apos;</source>
        <translation>clave desconocida &apos;{0}&apos;</translation>
    </message>
    <message>
        <source>{0} must not hold a NUL character</source>
        <translation>{0} no puede contener un carácter NUL</translation>
    </message>
    <message>
        <source>{0} must not be empty</source>
        <translation>{0} no puede estar vacío</translation>
    </message>
    <message>
        <source>{0} must be a number</source>
        <translation>{0} tiene que ser un número</translation>
    </message>
    <message>
        <source>{0} must be a whole number</source>
        <translation>{0} tiene que ser un número entero</translation>
    </message>
    <message>
        <source>{0} must be true or false</source>
        <translation>{0} tiene que ser true o false</translation>
    </message>
    <message>
        <source>{0} must be a list</source>
        <translation>{0} tiene que ser una lista</translation>
    </message>
    <message>
        <source>{0} must list texts</source>
        <translation>{0} tiene que dar textos</translation>
    </message>
    <message>
        <source>{0} must list {1} numbers</source>
        <translation>{0} tiene que dar {1} números</translation>
    </message>
    <message>
        <source>write [[{0}]] for each one</source>
        <translation>escribe [[{0}]] para cada uno</translation>
    </message>
    <message>
        <source>{0} must be a table</source>
        <translation>{0} tiene que ser una tabla</translation>
    </message>
    <message>
        <source>a hint must say something: write it between the quotes</source>
        <translation>una pista tiene que decir algo: escríbela entre las comillas</translation>
    </message>
    <message>
        <source>when the run is over</source>
        <translation>cuando termina la ejecución</translation>
    </message>
    <message>
        <source>at some tick</source>
        <translation>en algún tic</translation>
    </message>
    <message>
        <source>at every tick</source>
        <translation>en cada tic</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>a task &apos;{0}&apos; comes earlier</source>
        <translation>ya hay antes una tarea &apos;{0}&apos;</translation>
    </message>
    <message>
        <source>the lesson has no [[task]]</source>
        <translation>la lección no tiene ninguna [[task]]</translation>
    </message>
    <message>
        <source>show_solution_path needs the task&apos;s solution: write solution = &quot;FILE.txt&quot;</source>
        <translation>show_solution_path necesita la solución de la tarea: escribe solution = &quot;FILE.txt&quot;</translation>
    </message>
    <message>
        <source>a goal &apos;{0}&apos; comes earlier</source>
        <translation>ya hay antes un objetivo &apos;{0}&apos;</translation>
    </message>
    <message>
        <source>task &apos;{0}&apos; has no [[task.goal]]</source>
        <translation>la tarea &apos;{0}&apos; no tiene ningún [[task.goal]]</translation>
    </message>
    <message>
        <source>a variant &apos;{0}&apos; comes earlier</source>
        <translation>ya hay antes una variante &apos;{0}&apos;</translation>
    </message>
    <message>
        <source>reco lists pairs [tick, code]</source>
        <translation>reco da parejas [tick, code]</translation>
    </message>
    <message>
        <source>a zone &apos;{0}&apos; comes earlier</source>
        <translation>ya hay antes una zona &apos;{0}&apos;</translation>
    </message>
    <message>
        <source>variant &apos;{0}&apos; replaces no zone &apos;{1}&apos;: a variant&apos;s zone replaces the task&apos;s zone of its name, and the task&apos;s zones are {2}</source>
        <translation>la variante &apos;{0}&apos; no sustituye ninguna zona &apos;{1}&apos;: la zona de una variante sustituye la zona de la tarea con su nombre, y las zonas de la tarea son {2}</translation>
    </message>
    <message>
        <source>clock must be a time HH:MM, like &quot;09:30&quot; or 09:30:00</source>
        <translation>clock tiene que ser una hora HH:MM, como &quot;09:30&quot; o 09:30:00</translation>
    </message>
    <message>
        <source>zone &apos;{0}&apos; needs rect = [left, top, right, bottom] or circle = [x, y, radius]</source>
        <translation>la zona &apos;{0}&apos; necesita rect = [left, top, right, bottom] o circle = [x, y, radius]</translation>
    </message>
    <message>
        <source>give rect or circle, not both</source>
        <translation>indica rect o circle, no los dos</translation>
    </message>
    <message>
        <source>a circle&apos;s radius must be more than 0</source>
        <translation>el radio de un círculo tiene que ser mayor que 0</translation>
    </message>
    <message>
        <source>&apos;{0}&apos; is no word of the language: {1}</source>
        <translation>&apos;{0}&apos; no es una palabra del lenguaje: {1}</translation>
    </message>
    <message>
        <source>kind must be one of {0}</source>
        <translation>kind tiene que ser uno de estos: {0}</translation>
    </message>
    <message>
        <source>hold counts the ticks in a row a goal met at some tick holds: write when = &quot;ever&quot; with it</source>
        <translation>hold cuenta los tics seguidos que se cumple un objetivo que se cumple en algún tic: escribe when = &quot;ever&quot; con él</translation>
    </message>
    <message>
        <source>stopped asks for the car at rest when the run is over: it goes with when = &quot;end&quot;</source>
        <translation>stopped pide que el coche esté parado al terminar la ejecución: va con when = &quot;end&quot;</translation>
    </message>
    <message>
        <source>when must be &quot;end&quot;, &quot;ever&quot; or &quot;always&quot;</source>
        <translation>when tiene que ser &quot;end&quot;, &quot;ever&quot; o &quot;always&quot;</translation>
    </message>
    <message>
        <source>a {0} goal is judged {1}: leave when out</source>
        <translation>un objetivo {0} se juzga {1}: quita when</translation>
    </message>
    <message>
        <source>a variant changes a goal&apos;s values, not its {0}: leave {0} out</source>
        <translation>una variante cambia los valores de un objetivo, no su {0}: quita {0}</translation>
    </message>
    <message>
        <source>this variant changes that goal earlier</source>
        <translation>esta variante ya cambia antes ese objetivo</translation>
    </message>
    <message>
        <source>a variant&apos;s goal names the goal it changes: goal = &quot;NAME&quot; (its name) or goal = 1 (its place among the task&apos;s goals)</source>
        <translation>el objetivo de una variante nombra el objetivo que cambia: goal = &quot;NAME&quot; (su nombre) o goal = 1 (su lugar entre los objetivos de la tarea)</translation>
    </message>
    <message>
        <source>no goal named &apos;{0}&apos;: the task&apos;s goals have the names {1}; give the goal name = &quot;{0}&quot; or write its place, goal = 1</source>
        <translation>ningún objetivo se llama &apos;{0}&apos;: los objetivos de la tarea se llaman {1}; dale al objetivo name = &quot;{0}&quot; o escribe su lugar, goal = 1</translation>
    </message>
    <message>
        <source>no zone &apos;{0}&apos;: the zones are {1}</source>
        <translation>no hay ninguna zona &apos;{0}&apos;: las zonas son {1}</translation>
    </message>
    <message>
        <source>no zone &apos;{0}&apos; in variant &apos;{1}&apos;: the zones are {2}</source>
        <translation>no hay ninguna zona &apos;{0}&apos; en la variante &apos;{1}&apos;: las zonas son {2}</translation>
    </message>
    <message>
        <source>the car starts across wall &apos;{0}&apos;: its centre is {2} from the wall, and its body reaches {3}; move the start farther from the wall</source>
        <translation>el coche empieza atravesando la pared &apos;{0}&apos;: su centro está a {2} de la pared, y su carrocería llega a {3}; pon la salida más lejos de la pared</translation>
    </message>
    <message>
        <source>the car starts across wall &apos;{0}&apos; in variant &apos;{1}&apos;: its centre is {2} from the wall, and its body reaches {3}; move the start farther from the wall</source>
        <translation>el coche empieza atravesando la pared &apos;{0}&apos; en la variante &apos;{1}&apos;: su centro está a {2} de la pared, y su carrocería llega a {3}; pon la salida más lejos de la pared</translation>
    </message>
    <message>
        <source>this text has no closing quote: end it with &quot; on the same line, or write a text of several lines between &quot;&quot;&quot; and &quot;&quot;&quot;</source>
        <translation>a este texto le faltan las comillas del final: termínalo con &quot; en la misma línea, o escribe un texto de varias líneas entre &quot;&quot;&quot; y &quot;&quot;&quot;</translation>
    </message>
    <message>
        <source>this text has no closing quote: end it with &apos; on the same line</source>
        <translation>a este texto le falta la comilla del final: termínalo con &apos; en la misma línea</translation>
    </message>
    <message>
        <source>this text has no closing quote: end it with &quot;</source>
        <translation>a este texto le faltan las comillas del final: termínalo con &quot;</translation>
    </message>
    <message>
        <source>a \ in a text starts a sign such as \n or \&quot;: write \\ for a \, or put the text between &apos; and &apos;</source>
        <translation>una \ en un texto empieza un signo como \n o \&quot;: escribe \\ para una \, o pon el texto entre &apos; y &apos;</translation>
    </message>
    <message>
        <source>this value is no number, text, list or table: put a text between quotes (zone = &quot;box&quot;), and write true or false in small letters</source>
        <translation>este valor no es un número, ni un texto, ni una lista, ni una tabla: pon un texto entre comillas (zone = &quot;box&quot;) y escribe true o false en minúsculas</translation>
    </message>
    <message>
        <source>write true or false, in small letters</source>
        <translation>escribe true o false, en minúsculas</translation>
    </message>
    <message>
        <source>a number starts with no 0: write 9, not 09, and a time as &quot;09:30&quot;</source>
        <translation>un número no empieza por 0: escribe 9, no 09, y una hora como &quot;09:30&quot;</translation>
    </message>
    <message>
        <source>a number with a point needs a digit after it: write 1.0 or 1</source>
        <translation>un número con punto necesita una cifra detrás: escribe 1.0 o 1</translation>
    </message>
    <message>
        <source>this table comes twice: write [[task]], [[task.zone]] or [[task.goal]] with two brackets for each one of a list</source>
        <translation>esta tabla aparece dos veces: escribe [[task]], [[task.zone]] o [[task.goal]] con dos corchetes para cada elemento de una lista</translation>
    </message>
    <message>
        <source>this key is given twice: give each key once in a table</source>
        <translation>esta clave aparece dos veces: da cada clave una sola vez en una tabla</translation>
    </message>
    <message>
        <source>a table&apos;s name ends with ] as it began: [task.rules], or [[task]] with two brackets</source>
        <translation>el nombre de una tabla termina con ] igual que empezó: [task.rules], o [[task]] con dos corchetes</translation>
    </message>
    <message>
        <source>this list has no closing ]: end it with ]</source>
        <translation>a esta lista le falta el ] del final: termínala con ]</translation>
    </message>
    <message>
        <source>a comma stands before the closing }: leave it out</source>
        <translation>hay una coma antes de la } del final: quítala</translation>
    </message>
    <message>
        <source>a table between { and } ends on the line it starts on: close it with } there, or write it as a [table] of its own</source>
        <translation>una tabla entre { y } termina en la misma línea en que empieza: ciérrala allí con }, o escríbela como una [table] aparte</translation>
    </message>
    <message>
        <source>write each setting as key = value: the = is missing</source>
        <translation>escribe cada ajuste como key = value: falta el =</translation>
    </message>
    <message>
        <source>one setting to a line: key = value, then a new line or a # comment</source>
        <translation>un ajuste por línea: key = value, y luego una línea nueva o un comentario con #</translation>
    </message>
    <message>
        <source>a line holds key = value, a [table] or a # comment</source>
        <translation>una línea tiene key = value, una [table] o un comentario con #</translation>
    </message>
    <message>
        <source>goal {0} ({1})</source>
        <translation>objetivo {0} ({1})</translation>
    </message>
    <message>
        <source>the solution passes {0} by a margin of {1}, less than a tenth of the room it leaves ({2})</source>
        <translation>la solución cumple {0} con un margen de {1}, menos de una décima parte del espacio que deja ({2})</translation>
    </message>
    <message>
        <source>{0} by {1} of its room of {2}</source>
        <translation>{0} por {1} de su espacio de {2}</translation>
    </message>
    <message>
        <source>wrong program {0} fails only by a little, on {1}: a small change would pass it</source>
        <translation>el programa erróneo {0} falla solo por poco, en {1}: con un pequeño cambio pasaría</translation>
    </message>
    <message>
        <source>a car standing still meets {0}: {1}</source>
        <translation>un coche quieto cumple {0}: {1}</translation>
    </message>
    <message>
        <source>every wrong program solves the task: its goals do not tell them from the solution</source>
        <translation>todos los programas erróneos resuelven la tarea: sus objetivos no los distinguen de la solución</translation>
    </message>
    <message>
        <source>{0}: the file has no [[task]] to edit</source>
        <translation>{0}: el archivo no tiene ninguna [[task]] que editar</translation>
    </message>
    <message>
        <source>a goal</source>
        <translation>un objetivo</translation>
    </message>
</context>
<context>
    <name>Walls</name>
    <message>
        <source>Wall Editor</source>
        <translation>Editor de paredes</translation>
    </message>
    <message>
        <source>The content of Wall file has been changed,
save it?</source>
        <translation>El archivo de paredes ha cambiado,
¿lo guardas?</translation>
    </message>
    <message>
        <source>The content of Wall file {0} has been changed,
save it?</source>
        <translation>El archivo de paredes {0} ha cambiado,
¿lo guardas?</translation>
    </message>
</context>
<context>
    <name>varnock::Arena</name>
    <message>
        <source>Floor picture</source>
        <translation>Imagen del suelo</translation>
    </message>
    <message>
        <source>Bitmap file (*.bmp)</source>
        <translation>Archivo de imagen (*.bmp)</translation>
    </message>
    <message>
        <source>Wall file</source>
        <translation>Archivo de paredes</translation>
    </message>
    <message>
        <source>Wall file(*.wls)</source>
        <translation>Archivo de paredes(*.wls)</translation>
    </message>
    <message>
        <source>The walls of %1 are in the arena; the car is back at its start and the floor is clean.</source>
        <translation>Las paredes de %1 están en la arena; el coche ha vuelto a la salida y el suelo está limpio.</translation>
    </message>
    <message>
        <source>The walls in the arena</source>
        <translation>Las paredes de la arena</translation>
    </message>
    <message>
        <source>The walls of %1</source>
        <translation>Las paredes de %1</translation>
    </message>
    <message>
        <source>%1 stay for %2; Remove walls (%3) takes them out. The car is back at its start and the floor is clean.</source>
        <translation>%1 se quedan para %2; Quitar paredes (%3) las quita. El coche ha vuelto a la salida y el suelo está limpio.</translation>
    </message>
    <message>
        <source>The walls of %1 were saved in the wall editor and are in the arena as saved.</source>
        <translation>Las paredes de %1 se guardaron en el editor de paredes y están en la arena tal como se guardaron.</translation>
    </message>
    <message>
        <source>The walls of %1 could not be loaded: %2</source>
        <translation>No se pudieron cargar las paredes de %1: %2</translation>
    </message>
    <message>
        <source>Car picture</source>
        <translation>Imagen del coche</translation>
    </message>
    <message>
        <source>cannot load the picture %1: %2</source>
        <translation>no se puede cargar la imagen %1: %2</translation>
    </message>
    <message>
        <source>Arena</source>
        <translation>Arena</translation>
    </message>
    <message>
        <source>The floor, the walls and the car seen from above. The arrow keys move the floor, + and - zoom, Ctrl+0 fits the arena</source>
        <translation>El suelo, las paredes y el coche vistos desde arriba. Con las flechas mueves el suelo, con + y - haces zoom, Ctrl+0 ajusta la arena</translation>
    </message>
</context>
<context>
    <name>varnock::BackgroundCheck</name>
    <message>
        <source>the task could not be written to a temporary folder</source>
        <translation>no se pudo escribir la tarea en una carpeta temporal</translation>
    </message>
</context>
<context>
    <name>varnock::Breakpoints</name>
    <message>
        <source>Text line %1 is not a program line, and none follows it: no breakpoint is set.</source>
        <translation>La línea %1 del texto no es una línea de programa, y después no viene ninguna: no se pone ningún punto de parada.</translation>
    </message>
    <message>
        <source>Text line %1 is not a program line: the breakpoint is %2 text line %3, the next program line.</source>
        <translation>La línea %1 del texto no es una línea de programa: el punto de parada se %2 la línea %3 del texto, la siguiente línea de programa.</translation>
    </message>
    <message>
        <source>removed from</source>
        <translation>quita de</translation>
    </message>
    <message>
        <source>set on</source>
        <translation>pone en</translation>
    </message>
    <message>
        <source>Breakpoint: the run pauses before this line. Click to remove it (F9 at the caret&apos;s line, Ctrl+Shift+F9 removes all).</source>
        <translation>Punto de parada: la ejecución se detiene antes de esta línea. Haz clic para quitarlo (F9 en la línea del cursor; Ctrl+Mayús+F9 los quita todos).</translation>
    </message>
    <message>
        <source>Click to set a breakpoint: the run will pause before this line (F9 at the caret&apos;s line).</source>
        <translation>Haz clic para poner un punto de parada: la ejecución se detendrá antes de esta línea (F9 en la línea del cursor).</translation>
    </message>
</context>
<context>
    <name>varnock::CheckPanel</name>
    <message>
        <source>State of the check</source>
        <translation>Estado de la comprobación</translation>
    </message>
    <message>
        <source>Results of the check</source>
        <translation>Resultados de la comprobación</translation>
    </message>
    <message>
        <source>Each start&apos;s goals for the solution and the wrong programs</source>
        <translation>Los objetivos de cada salida para la solución y los programas erróneos</translation>
    </message>
    <message>
        <source>Choose a solution and wrong programs to check the task.</source>
        <translation>Elige una solución y programas erróneos para comprobar la tarea.</translation>
    </message>
    <message>
        <source>Checking the task as it is now…</source>
        <translation>Comprobando la tarea tal como está ahora…</translation>
    </message>
    <message>
        <source>The task could not be checked: %1</source>
        <translation>No se pudo comprobar la tarea: %1</translation>
    </message>
    <message>
        <source>The solution passes every goal from every start, and every wrong program fails.</source>
        <translation>La solución cumple todos los objetivos desde todas las salidas, y todos los programas erróneos fallan.</translation>
    </message>
    <message>
        <source>The check fails: see below.</source>
        <translation>La comprobación falla: mira abajo.</translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s).</source>
        <translation>
            <numerusform>%n aviso.</numerusform>
            <numerusform>%n avisos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Solution %1: %2</source>
        <translation>Solución %1: %2</translation>
    </message>
    <message>
        <source>solves the task</source>
        <translation>resuelve la tarea</translation>
    </message>
    <message>
        <source>%1 fails as it should: %2</source>
        <translation>%1 falla, como debe: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>solution: goal %1, %2, margin %3</source>
        <translation>solución: objetivo %1, %2, margen %3</translation>
    </message>
    <message>
        <source>thin</source>
        <translation>justo</translation>
    </message>
    <message>
        <source>goal %1 (%2)</source>
        <translation>objetivo %1 (%2)</translation>
    </message>
    <message>
        <source>%1 passes every goal here</source>
        <translation>%1 cumple aquí todos los objetivos</translation>
    </message>
    <message>
        <source>%1 fails %2</source>
        <translation>%1 falla %2</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>The start</source>
        <translation>La salida</translation>
    </message>
    <message>
        <source>Start &apos;%1&apos;</source>
        <translation>Salida &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>varnock::ColorSwatch</name>
    <message>
        <source>Colour %1</source>
        <translation>Color %1</translation>
    </message>
</context>
<context>
    <name>varnock::Commands</name>
    <message>
        <source>Floor picture</source>
        <translation>Imagen del suelo</translation>
    </message>
    <message>
        <source>Load a floor picture</source>
        <translation>Cargar una imagen para el suelo</translation>
    </message>
    <message>
        <source>Clear floor</source>
        <translation>Limpiar el suelo</translation>
    </message>
    <message>
        <source>Wipe the pen&apos;s tracks off the floor</source>
        <translation>Borrar del suelo las huellas del lápiz</translation>
    </message>
    <message>
        <source>Wall file</source>
        <translation>Archivo de paredes</translation>
    </message>
    <message>
        <source>Load a wall file into the arena</source>
        <translation>Cargar un archivo de paredes en la arena</translation>
    </message>
    <message>
        <source>Remove walls</source>
        <translation>Quitar paredes</translation>
    </message>
    <message>
        <source>Take every wall out of the arena</source>
        <translation>Quitar todas las paredes de la arena</translation>
    </message>
    <message>
        <source>Car picture</source>
        <translation>Imagen del coche</translation>
    </message>
    <message>
        <source>Load a picture for the car</source>
        <translation>Cargar una imagen para el coche</translation>
    </message>
    <message>
        <source>Reset car</source>
        <translation>Coche a la salida</translation>
    </message>
    <message>
        <source>Put the car back to the start</source>
        <translation>Volver a poner el coche en la salida</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Start a new, empty program</source>
        <translation>Empezar un programa nuevo y vacío</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Abrir…</translation>
    </message>
    <message>
        <source>Open a program file</source>
        <translation>Abrir un archivo de programa</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save the program</source>
        <translation>Guardar el programa</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <source>Save the program under a new name</source>
        <translation>Guardar el programa con otro nombre</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Close the simulator</source>
        <translation>Cerrar el simulador</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Correr</translation>
    </message>
    <message>
        <source>Run the program</source>
        <translation>Ejecutar el programa</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Pause the run</source>
        <translation>Pausar la ejecución</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>Resume the paused run</source>
        <translation>Seguir con la ejecución pausada</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Stop the run</source>
        <translation>Parar la ejecución</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Run until the next statement starts, then pause before it; without a run, start the program paused before its first statement</source>
        <translation>Ejecutar hasta que empiece la siguiente instrucción y detenerse antes de ella; sin ejecución, empezar el programa detenido antes de su primera instrucción</translation>
    </message>
    <message>
        <source>Play back</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Play the last run back from the tick shown, at the speed chosen; again to pause</source>
        <translation>Reproducir la última ejecución desde el tic que se ve, a la velocidad elegida; otra vez para pausar</translation>
    </message>
    <message>
        <source>A tick back</source>
        <translation>Un tic atrás</translation>
    </message>
    <message>
        <source>Show the last run one tick earlier</source>
        <translation>Mostrar la última ejecución un tic antes</translation>
    </message>
    <message>
        <source>A tick on</source>
        <translation>Un tic adelante</translation>
    </message>
    <message>
        <source>Show the last run one tick later</source>
        <translation>Mostrar la última ejecución un tic después</translation>
    </message>
    <message>
        <source>The statement before</source>
        <translation>La instrucción anterior</translation>
    </message>
    <message>
        <source>Show the last run where the statement before started</source>
        <translation>Mostrar la última ejecución donde empezó la instrucción anterior</translation>
    </message>
    <message>
        <source>The statement after</source>
        <translation>La instrucción siguiente</translation>
    </message>
    <message>
        <source>Show the last run where the next statement started</source>
        <translation>Mostrar la última ejecución donde empezó la instrucción siguiente</translation>
    </message>
</context>
<context>
    <name>varnock::DiagnosticsMarker</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>varnock::DownloadCommand</name>
    <message>
        <source>Download</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Download the program to the robot</source>
        <translation>Enviar el programa al robot</translation>
    </message>
</context>
<context>
    <name>varnock::DownloadWindow</name>
    <message>
        <source>The robot did not answer in time. Is it switched on, in download mode, and on this port?</source>
        <translation>El robot no contestó a tiempo. ¿Está encendido, en modo de descarga y en este puerto?</translation>
    </message>
    <message>
        <source>The port is not open. Choose the robot&apos;s port and press Open first.</source>
        <translation>El puerto no está abierto. Elige el puerto del robot y pulsa primero Abrir.</translation>
    </message>
    <message>
        <source>No port is chosen. Choose the robot&apos;s port first.</source>
        <translation>No hay ningún puerto elegido. Elige primero el puerto del robot.</translation>
    </message>
    <message>
        <source>This user may not use the port. Ask for membership of the group &quot;dialout&quot;, then log in again.</source>
        <translation>Este usuario no puede usar el puerto. Pide que te añadan al grupo &quot;dialout&quot; y vuelve a iniciar sesión.</translation>
    </message>
    <message>
        <source>Another program is using the port. Close it and try again.</source>
        <translation>Otro programa está usando el puerto. Ciérralo y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>That is not a serial port. Choose the port the robot&apos;s cable is plugged into.</source>
        <translation>Eso no es un puerto serie. Elige el puerto en el que está enchufado el cable del robot.</translation>
    </message>
    <message>
        <source>There is no such port. Is the robot&apos;s cable plugged in?</source>
        <translation>Ese puerto no existe. ¿Está enchufado el cable del robot?</translation>
    </message>
    <message>
        <source>The port could not be opened. Is the robot&apos;s cable plugged in?</source>
        <translation>No se pudo abrir el puerto. ¿Está enchufado el cable del robot?</translation>
    </message>
    <message>
        <source>The port stopped taking data. Is the robot&apos;s cable still plugged in?</source>
        <translation>El puerto ha dejado de aceptar datos. ¿Sigue enchufado el cable del robot?</translation>
    </message>
    <message>
        <source>The robot kept refusing the data. Check the cable and try again.</source>
        <translation>El robot rechazó los datos una y otra vez. Revisa el cable y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The robot&apos;s answers arrived garbled. Check the cable and try again.</source>
        <translation>Las respuestas del robot llegaron mal. Revisa el cable y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The robot is not ready to take a program. Put it in download mode and try again.</source>
        <translation>El robot no está listo para recibir un programa. Ponlo en modo de descarga y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The program is too large for the robot. Make it shorter.</source>
        <translation>El programa es demasiado grande para el robot. Hazlo más corto.</translation>
    </message>
    <message>
        <source>The download did not work. (%1)</source>
        <translation>El envío no funcionó. (%1)</translation>
    </message>
    <message>
        <source>VIDIZAV Download</source>
        <translation>Envío VIDIZAV</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>COM:</source>
        <translation>COM:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1 open</source>
        <translation>%1 abierto</translation>
    </message>
    <message>
        <source>Sending %1 bytes</source>
        <translation>Enviando %1 bytes</translation>
    </message>
    <message>
        <source>Program to send</source>
        <translation>Programa para enviar</translation>
    </message>
    <message>
        <source>The program&apos;s lines as the robot receives them</source>
        <translation>Las líneas del programa tal como las recibe el robot</translation>
    </message>
    <message>
        <source>Send the program to the robot through the open port</source>
        <translation>Envía el programa al robot por el puerto abierto</translation>
    </message>
    <message>
        <source>Close this window; a transfer under way goes on</source>
        <translation>Cierra esta ventana; un envío que esté en marcha sigue adelante</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Puerto serie</translation>
    </message>
    <message>
        <source>The port the robot&apos;s cable is plugged into</source>
        <translation>El puerto en el que está enchufado el cable del robot</translation>
    </message>
    <message>
        <source>Open the chosen serial port</source>
        <translation>Abre el puerto serie elegido</translation>
    </message>
    <message>
        <source>Close the serial port</source>
        <translation>Cierra el puerto serie</translation>
    </message>
    <message>
        <source>Blocks sent</source>
        <translation>Bloques enviados</translation>
    </message>
    <message>
        <source>How many of the program&apos;s data blocks the robot has received</source>
        <translation>Cuántos bloques de datos del programa ha recibido ya el robot</translation>
    </message>
    <message>
        <source>Whether the port is open, and how the last transfer ended</source>
        <translation>Si el puerto está abierto y cómo terminó el último envío</translation>
    </message>
    <message>
        <source>No port open</source>
        <translation>Ningún puerto abierto</translation>
    </message>
</context>
<context>
    <name>varnock::EditColumn</name>
    <message>
        <source>VIDIZAV language</source>
        <translation>Lenguaje VIDIZAV</translation>
    </message>
    <message>
        <source>The language reference, at the keyword under the cursor</source>
        <translation>La descripción del lenguaje, en la palabra clave que está bajo el cursor</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>The VIDIZAV program. Tab is typed; Ctrl+Tab goes on to the next control</source>
        <translation>El programa VIDIZAV. El tabulador se escribe en el texto; con Ctrl+Tab pasas al siguiente control</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>What the program prints and what the simulator tells you</source>
        <translation>Lo que escribe el programa y lo que te dice el simulador</translation>
    </message>
</context>
<context>
    <name>varnock::ExamplesMenu</name>
    <message>
        <source>Welcome! To begin, open a program of File → Examples (%1) and press Run.</source>
        <translation>¡Bienvenido! Para empezar, abre un programa de Archivo → Ejemplos (%1) y pulsa Correr.</translation>
    </message>
    <message>
        <source> Or take on a task with goals the simulator checks: Task → the starter course.</source>
        <translation> O prueba una tarea con objetivos que el simulador comprueba: Tarea → el curso de inicio.</translation>
    </message>
    <message>
        <source>E&amp;xamples</source>
        <translation>E&amp;jemplos</translation>
    </message>
    <message>
        <source>(no examples found)</source>
        <translation>(no se han encontrado ejemplos)</translation>
    </message>
    <message>
        <source>%1 with %2</source>
        <translation>%1 con %2</translation>
    </message>
    <message>
        <source>Open the example program</source>
        <translation>Abrir el programa de ejemplo</translation>
    </message>
    <message>
        <source>Open the example program and its arena</source>
        <translation>Abrir el programa de ejemplo y su arena</translation>
    </message>
    <message>
        <source>Arenas</source>
        <translation>Arenas</translation>
    </message>
    <message>
        <source>Put these walls into the arena</source>
        <translation>Poner estas paredes en la arena</translation>
    </message>
</context>
<context>
    <name>varnock::FileMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
</context>
<context>
    <name>varnock::GoalForm</name>
    <message>
        <source>This goal&apos;s kind is unknown: choose its kind in the task file.</source>
        <translation>No se conoce el tipo de este objetivo: elige su tipo en el archivo de tareas.</translation>
    </message>
    <message>
        <source>made from the goal</source>
        <translation>hecho a partir del objetivo</translation>
    </message>
    <message>
        <source>its default</source>
        <translation>su valor por defecto</translation>
    </message>
    <message>
        <source>when the run is over</source>
        <translation>cuando acaba la ejecución</translation>
    </message>
    <message>
        <source>at some tick</source>
        <translation>en algún tic</translation>
    </message>
    <message>
        <source>at every tick</source>
        <translation>en cada tic</translation>
    </message>
    <message>
        <source>LED%1</source>
        <translation>LED%1</translation>
    </message>
    <message>
        <source>LED%1 either</source>
        <translation>LED%1 da igual</translation>
    </message>
    <message>
        <source>LED%1 lit</source>
        <translation>LED%1 encendido</translation>
    </message>
    <message>
        <source>LED%1 dark</source>
        <translation>LED%1 apagado</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>%1 (no such zone)</source>
        <translation>%1 (no existe esa zona)</translation>
    </message>
    <message>
        <source>Clear the line</source>
        <translation>Borrar la línea</translation>
    </message>
    <message numerus="yes">
        <source>%n point(s): click on the arena with the Line tool</source>
        <translation>
            <numerusform>%n punto: haz clic en la arena con la herramienta Línea</numerusform>
            <numerusform>%n puntos: haz clic en la arena con la herramienta Línea</numerusform>
        </translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove checkpoint</source>
        <translation>Quitar punto de control</translation>
    </message>
    <message>
        <source>Reorder checkpoints</source>
        <translation>Reordenar puntos de control</translation>
    </message>
    <message>
        <source>Change goal</source>
        <translation>Cambiar objetivo</translation>
    </message>
</context>
<context>
    <name>varnock::GraderProcess</name>
    <message>
        <source>the checker could not be started</source>
        <translation>no se pudo iniciar la comprobación</translation>
    </message>
    <message>
        <source>the checker stopped unexpectedly</source>
        <translation>la comprobación se paró de forma inesperada</translation>
    </message>
    <message>
        <source>the checker gave no result it could read</source>
        <translation>la comprobación no dio ningún resultado que se pudiera leer</translation>
    </message>
</context>
<context>
    <name>varnock::HelpWindow</name>
    <message>
        <source>VIDIZAV language</source>
        <translation>Lenguaje VIDIZAV</translation>
    </message>
    <message>
        <source>The statements, functions and operators of the language</source>
        <translation>Las instrucciones, funciones y operadores del lenguaje</translation>
    </message>
</context>
<context>
    <name>varnock::IndicatorPanel</name>
    <message>
        <source>%1 degree</source>
        <translation>%1 grados</translation>
    </message>
    <message>
        <source>Wall Sensor</source>
        <translation>Sensor de pared</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izq.</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frente</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Der.</translation>
    </message>
    <message>
        <source>Ground Sensor</source>
        <translation>Sensor de suelo</translation>
    </message>
    <message>
        <source>Light Emitting Diode</source>
        <translation>Diodos luminosos</translation>
    </message>
    <message>
        <source>Direction Sensor</source>
        <translation>Sensor de dirección</translation>
    </message>
    <message>
        <source>F.L.</source>
        <translation>D.I.</translation>
    </message>
    <message>
        <source>F.M.</source>
        <translation>D.C.</translation>
    </message>
    <message>
        <source>F.R.</source>
        <translation>D.D.</translation>
    </message>
    <message>
        <source>touching a wall</source>
        <translation>tocando una pared</translation>
    </message>
    <message>
        <source>free</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>Lit while this bumper of the car touches a wall</source>
        <translation>Se enciende mientras este sensor de pared del coche toca una pared</translation>
    </message>
    <message>
        <source>bright floor</source>
        <translation>suelo claro</translation>
    </message>
    <message>
        <source>dark floor</source>
        <translation>suelo oscuro</translation>
    </message>
    <message>
        <source>Lit while this ground sensor sees a bright floor</source>
        <translation>Se enciende mientras este sensor de suelo ve un suelo claro</translation>
    </message>
    <message>
        <source>The colour this ground sensor sees, and its COLOR code</source>
        <translation>El color que ve este sensor de suelo y su código COLOR</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>encendido</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>apagado</translation>
    </message>
    <message>
        <source>The car&apos;s LED%1, lit by a 0 bit of LED</source>
        <translation>El LED%1 del coche, que se enciende con un bit 0 de LED</translation>
    </message>
    <message>
        <source>Direction sensor: the car&apos;s heading, as COMPASS reads it</source>
        <translation>Sensor de dirección: hacia dónde mira el coche, tal como lo lee COMPASS</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>How large the arena is shown</source>
        <translation>Lo grande que se ve la arena</translation>
    </message>
    <message>
        <source>%1 colour: code %2 (%3)</source>
        <translation>%1, color: código %2 (%3)</translation>
    </message>
    <message>
        <source>Left bumper</source>
        <translation>Sensor de pared izquierdo</translation>
    </message>
    <message>
        <source>Front bumper</source>
        <translation>Sensor de pared delantero</translation>
    </message>
    <message>
        <source>Right bumper</source>
        <translation>Sensor de pared derecho</translation>
    </message>
    <message>
        <source>The left bumper touches a wall.</source>
        <translation>El sensor de pared izquierdo toca una pared.</translation>
    </message>
    <message>
        <source>The front bumper touches a wall.</source>
        <translation>El sensor de pared delantero toca una pared.</translation>
    </message>
    <message>
        <source>The right bumper touches a wall.</source>
        <translation>El sensor de pared derecho toca una pared.</translation>
    </message>
    <message>
        <source>Left ground sensor</source>
        <translation>Sensor de suelo izquierdo</translation>
    </message>
    <message>
        <source>Middle ground sensor</source>
        <translation>Sensor de suelo central</translation>
    </message>
    <message>
        <source>Right ground sensor</source>
        <translation>Sensor de suelo derecho</translation>
    </message>
</context>
<context>
    <name>varnock::InspectorPanel</name>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>%1, %2 ticks to go</source>
        <translation>%1, faltan %2 tics</translation>
    </message>
    <message>
        <source>for the melody to end</source>
        <translation>a que termine la melodía</translation>
    </message>
    <message>
        <source>for the clock to finish</source>
        <translation>a que el reloj termine de hablar</translation>
    </message>
    <message>
        <source>not running</source>
        <translation>no se ejecuta</translation>
    </message>
    <message>
        <source>stopping</source>
        <translation>parando</translation>
    </message>
    <message>
        <source>paused before the line</source>
        <translation>pausado antes de la línea</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>pausado</translation>
    </message>
    <message>
        <source>running</source>
        <translation>en marcha</translation>
    </message>
    <message>
        <source>%1 up to %2 (FOR in line %3)</source>
        <translation>%1 hasta %2 (FOR en la línea %3)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>%1 (nothing heard)</source>
        <translation>%1 (no se ha oído nada)</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Coche</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ejecución</translation>
    </message>
    <message>
        <source>Whether a program runs; while paused, the marked line runs next</source>
        <translation>Si hay un programa en marcha; en pausa, la línea marcada es la siguiente</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>The program line running, or running next while paused</source>
        <translation>La línea de programa que se está ejecutando, o la siguiente si está en pausa</translation>
    </message>
    <message>
        <source>Waits</source>
        <translation>Espera</translation>
    </message>
    <message>
        <source>What the statement of that line still waits for</source>
        <translation>Lo que todavía espera la instrucción de esa línea</translation>
    </message>
    <message>
        <source>How many GOSUBs wait for their RETURN</source>
        <translation>Cuántos GOSUB esperan su RETURN</translation>
    </message>
    <message>
        <source>The FOR loops whose NEXT has not yet gone on past them</source>
        <translation>Los bucles FOR cuyo NEXT todavía no los ha dejado atrás</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>A melody (PLAY) or the talking clock (CLOCK) sounding</source>
        <translation>Suena una melodía (PLAY) o el reloj parlante (CLOCK)</translation>
    </message>
    <message>
        <source>The spoken command heard in the last second</source>
        <translation>La orden hablada que se oyó en el último segundo</translation>
    </message>
    <message>
        <source>Yellow: changed just now</source>
        <translation>Amarillo: acaba de cambiar</translation>
    </message>
    <message>
        <source>Bumper L</source>
        <translation>Parachoques I</translation>
    </message>
    <message>
        <source>Bumper F</source>
        <translation>Parachoques D</translation>
    </message>
    <message>
        <source>Bumper R</source>
        <translation>Parachoques Dr</translation>
    </message>
    <message>
        <source>The left, front or right bumper: touching a wall or free</source>
        <translation>El parachoques izquierdo, delantero o derecho: tocando una pared o libre</translation>
    </message>
    <message>
        <source>Ground L</source>
        <translation>Suelo I</translation>
    </message>
    <message>
        <source>Ground M</source>
        <translation>Suelo C</translation>
    </message>
    <message>
        <source>Ground R</source>
        <translation>Suelo D</translation>
    </message>
    <message>
        <source>The floor colour this ground sensor sees, its code (COLOR3, COLOR4, COLOR5) and whether it is dark or bright</source>
        <translation>El color del suelo que ve este sensor de suelo, su código (COLOR3, COLOR4, COLOR5) y si es oscuro o claro</translation>
    </message>
    <message>
        <source>The sensor port: a bit is 1 while its bumper touches nothing or its ground sensor sees a dark floor</source>
        <translation>El puerto de los sensores: un bit vale 1 mientras su parachoques no toca nada o su sensor de suelo ve un suelo oscuro</translation>
    </message>
    <message>
        <source>JK0: 1 while the left bumper touches nothing</source>
        <translation>JK0: 1 mientras el parachoques izquierdo no toca nada</translation>
    </message>
    <message>
        <source>JK1: 2 while the front bumper touches nothing</source>
        <translation>JK1: 2 mientras el parachoques delantero no toca nada</translation>
    </message>
    <message>
        <source>JK2: 4 while the right bumper touches nothing</source>
        <translation>JK2: 4 mientras el parachoques derecho no toca nada</translation>
    </message>
    <message>
        <source>JK3: 8 while the left ground sensor sees a dark floor</source>
        <translation>JK3: 8 mientras el sensor de suelo izquierdo ve un suelo oscuro</translation>
    </message>
    <message>
        <source>JK4: 16 while the middle ground sensor sees a dark floor</source>
        <translation>JK4: 16 mientras el sensor de suelo del centro ve un suelo oscuro</translation>
    </message>
    <message>
        <source>JK5: 32 while the right ground sensor sees a dark floor</source>
        <translation>JK5: 32 mientras el sensor de suelo derecho ve un suelo oscuro</translation>
    </message>
    <message>
        <source>The car&apos;s heading: 0 up the screen, clockwise</source>
        <translation>El rumbo del coche: 0 hacia arriba en la pantalla, en el sentido de las agujas del reloj</translation>
    </message>
    <message>
        <source>LEDs</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>The car&apos;s LED0, LED1 and LED2, lit by a 0 bit of LED n</source>
        <translation>Los LED0, LED1 y LED2 del coche, que se encienden con un bit 0 de LED n</translation>
    </message>
    <message>
        <source>Motors</source>
        <translation>Motores</translation>
    </message>
    <message>
        <source>Wheel speeds as MOTOR sets them, -255 to 255; FD is 255 on both</source>
        <translation>Velocidad de las ruedas tal como la pone MOTOR, de -255 a 255; FD es 255 en las dos</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>PD puts the pen down, PU lifts it; SETPC colour, SETW width</source>
        <translation>PD baja el lápiz, PU lo levanta; SETPC el color, SETW el grosor</translation>
    </message>
    <message>
        <source>melody playing (KEY %1)</source>
        <translation>suena una melodía (KEY %1)</translation>
    </message>
    <message>
        <source>the clock speaking</source>
        <translation>el reloj está hablando</translation>
    </message>
    <message>
        <source>touching</source>
        <translation>tocando</translation>
    </message>
    <message>
        <source>free</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>colour %1, %2</source>
        <translation>color %1, %2</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>claro</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>oscuro</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation>%1 grados</translation>
    </message>
    <message>
        <source>on</source>
        <translation>encendido</translation>
    </message>
    <message>
        <source>off</source>
        <translation>apagado</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>parado</translation>
    </message>
    <message>
        <source>left %1, right %2</source>
        <translation>izquierda %1, derecha %2</translation>
    </message>
    <message>
        <source>%1, colour %2, width %3</source>
        <translation>%1, color %2, grosor %3</translation>
    </message>
    <message>
        <source>down</source>
        <translation>bajado</translation>
    </message>
    <message>
        <source>up</source>
        <translation>levantado</translation>
    </message>
</context>
<context>
    <name>varnock::LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Como el escritorio</translation>
    </message>
    <message>
        <source>From its next start the simulator speaks the desktop&apos;s language.</source>
        <translation>Desde el próximo inicio, el simulador habla el idioma del escritorio.</translation>
    </message>
    <message>
        <source>From its next start the simulator speaks %1.</source>
        <translation>Desde el próximo inicio, el simulador habla %1.</translation>
    </message>
</context>
<context>
    <name>varnock::MainWindow</name>
    <message>
        <source>Run</source>
        <translation>Correr</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>BG</source>
        <translation>Suelo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>SavAs</source>
        <translation>Como…</translation>
    </message>
    <message>
        <source>DLoad</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Pared</translation>
    </message>
    <message>
        <source>WallEdit</source>
        <translation>Paredes</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Coche</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Arena</source>
        <translation>A&amp;rena</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>The run has ended.</source>
        <translation>La ejecución ha terminado.</translation>
    </message>
</context>
<context>
    <name>varnock::Playback</name>
    <message>
        <source>A wall touched %1</source>
        <translation>Choque con una pared %1</translation>
    </message>
    <message>
        <source>This run cannot be played back: made again, it did not end where it ended.</source>
        <translation>Esta ejecución no se puede reproducir: al repetirla, no terminó donde había terminado.</translation>
    </message>
    <message>
        <source>%1 in all</source>
        <translation>%1 en total</translation>
    </message>
    <message>
        <source>%1 (tick %2 of %3)</source>
        <translation>%1 (tic %2 de %3)</translation>
    </message>
    <message>
        <source>Run a program to play it back</source>
        <translation>Ejecuta un programa para reproducirlo</translation>
    </message>
    <message>
        <source>Pause the playback (F8)</source>
        <translation>Pausar la reproducción (F8)</translation>
    </message>
    <message>
        <source>Play the run back (F8)</source>
        <translation>Reproducir la ejecución (F8)</translation>
    </message>
    <message>
        <source>Pause the playback</source>
        <translation>Pausar la reproducción</translation>
    </message>
    <message>
        <source>Play back</source>
        <translation>Reproducir</translation>
    </message>
</context>
<context>
    <name>varnock::ProblemsPanel</name>
    <message>
        <source>%1 error</source>
        <translation>%1 error</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>%1 errores</translation>
    </message>
    <message>
        <source>%1 warning</source>
        <translation>%1 aviso</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 avisos</translation>
    </message>
    <message>
        <source>What will not run as written, found while you type. Click a row to go to the line; point at a wavy line for its message.</source>
        <translation>Lo que no se ejecutará tal como está escrito, encontrado mientras escribes. Haz clic en una fila para ir a la línea; pon el ratón sobre una línea ondulada para leer su mensaje.</translation>
    </message>
    <message>
        <source>Text line %1: %2</source>
        <translation>Línea %1 del texto: %2</translation>
    </message>
    <message>
        <source>Problems: none</source>
        <translation>Problemas: ninguno</translation>
    </message>
    <message>
        <source>Problems: %1, %2</source>
        <translation>Problemas: %1, %2</translation>
    </message>
    <message>
        <source>Error: this line will not do what it says</source>
        <translation>Error: esta línea no hará lo que dice</translation>
    </message>
    <message>
        <source>Warning: this line runs, perhaps not as meant</source>
        <translation>Aviso: esta línea se ejecuta, pero quizá no como crees</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problemas</translation>
    </message>
    <message>
        <source>The lines that will not run as written. Enter goes to the line</source>
        <translation>Las líneas que no funcionarán tal como están escritas. Con Intro vas a la línea</translation>
    </message>
</context>
<context>
    <name>varnock::ProgramDocument</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>No se puede escribir el archivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: a program file&apos;s name ends in .txt.</source>
        <translation>No se puede abrir &quot;%1&quot;: el nombre de un archivo de programa termina en .txt.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: there is no such file.</source>
        <translation>No se puede abrir &quot;%1&quot;: ese archivo no existe.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>VIDIZAV file(*.txt)</source>
        <translation>Archivo VIDIZAV(*.txt)</translation>
    </message>
    <message>
        <source>The content of VIDIZAV file has been changed,
save it?</source>
        <translation>El archivo VIDIZAV ha cambiado,
¿lo guardas?</translation>
    </message>
    <message>
        <source>The content of VIDIZAV file %1 has been changed,
save it?</source>
        <translation>El archivo VIDIZAV %1 ha cambiado,
¿lo guardas?</translation>
    </message>
</context>
<context>
    <name>varnock::ProgramEditor</name>
    <message>
        <source>Undo(&amp;U)</source>
        <translation>Deshacer(&amp;U)</translation>
    </message>
    <message>
        <source>Redo(&amp;R)</source>
        <translation>Rehacer(&amp;R)</translation>
    </message>
    <message>
        <source>Cut(&amp;T)</source>
        <translation>Cortar(&amp;T)</translation>
    </message>
    <message>
        <source>Copy(&amp;C)</source>
        <translation>Copiar(&amp;C)</translation>
    </message>
    <message>
        <source>Paste(&amp;P)</source>
        <translation>Pegar(&amp;P)</translation>
    </message>
    <message>
        <source>Delete(&amp;L)</source>
        <translation>Borrar(&amp;L)</translation>
    </message>
    <message>
        <source>SelectAll(&amp;A)</source>
        <translation>Seleccionar todo(&amp;A)</translation>
    </message>
</context>
<context>
    <name>varnock::ProgramPrint</name>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Print the program with its line numbers and what the checker finds</source>
        <translation>Imprime el programa con sus números de línea y lo que encuentra el revisor</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Guardar como PDF…</translation>
    </message>
    <message>
        <source>Save the program as it is printed, in a PDF file</source>
        <translation>Guarda el programa tal como se imprime, en un archivo PDF</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>sin nombre</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Archivo PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file would replace the program: choose another name.</source>
        <translation>El archivo PDF sustituiría a tu programa: elige otro nombre.</translation>
    </message>
    <message>
        <source>The PDF file could not be written: %1</source>
        <translation>No se pudo escribir el archivo PDF: %1</translation>
    </message>
    <message>
        <source>The PDF file could not be made: %1</source>
        <translation>No se pudo crear el archivo PDF: %1</translation>
    </message>
    <message>
        <source>The program went into %1.</source>
        <translation>El programa está ahora en %1.</translation>
    </message>
</context>
<context>
    <name>varnock::RecentFilesMenu</name>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abiertos &amp;recientemente</translation>
    </message>
    <message>
        <source>(none yet)</source>
        <translation>(todavía ninguno)</translation>
    </message>
</context>
<context>
    <name>varnock::RunControl</name>
    <message>
        <source>You changed the program while it runs: the run goes on with the program as it was when you pressed Run.</source>
        <translation>Has cambiado el programa mientras se ejecuta: la ejecución sigue con el programa tal como estaba cuando pulsaste Correr.</translation>
    </message>
    <message>
        <source>Run does nothing. Line %1: %2</source>
        <translation>Correr no hace nada. Línea %1: %2</translation>
    </message>
</context>
<context>
    <name>varnock::RunTools</name>
    <message>
        <source>fastest</source>
        <translation>lo más rápido posible</translation>
    </message>
    <message>
        <source>Inspect</source>
        <translation>Mirar</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <source>Show or hide the inspector: the variables and what the car senses</source>
        <translation>Mostrar u ocultar el inspector: las variables y lo que nota el coche</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Más lento</translation>
    </message>
    <message>
        <source>Run the simulation slower</source>
        <translation>Hacer que la simulación vaya más despacio</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Más rápido</translation>
    </message>
    <message>
        <source>Run the simulation faster</source>
        <translation>Hacer que la simulación vaya más deprisa</translation>
    </message>
    <message>
        <source>Toggle breakpoint</source>
        <translation>Poner o quitar punto de parada</translation>
    </message>
    <message>
        <source>Set or remove a breakpoint at the caret&apos;s line: the run pauses before it</source>
        <translation>Poner o quitar un punto de parada en la línea del cursor: la ejecución se detiene antes de ella</translation>
    </message>
    <message>
        <source>Remove all breakpoints</source>
        <translation>Quitar todos los puntos de parada</translation>
    </message>
    <message>
        <source>Remove every breakpoint</source>
        <translation>Quitar cada punto de parada</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Ejecución</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Speed of the simulation: 1× is the usual pace, &quot;fastest&quot; as fast as the computer can. Sounds are heard at 1× only; at the other speeds they last as long in ticks (%1 slower, %2 faster)</source>
        <translation>Velocidad de la simulación: 1× es el ritmo normal, &quot;lo más rápido posible&quot; tan deprisa como pueda el ordenador. Los sonidos solo se oyen a 1×; a las demás velocidades duran los mismos tics (%1 más lento, %2 más rápido)</translation>
    </message>
</context>
<context>
    <name>varnock::SaveQuestion</name>
    <message>
        <source>Warning</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
</context>
<context>
    <name>varnock::SolutionPathView</name>
    <message>
        <source>The path of the solution cannot be shown: %1</source>
        <translation>No se puede mostrar el camino de la solución: %1</translation>
    </message>
</context>
<context>
    <name>varnock::SpeechBar</name>
    <message>
        <source>Microphone:</source>
        <translation>Micrófono:</translation>
    </message>
    <message>
        <source>heard: %1</source>
        <translation>se oyó: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>The microphone that hears spoken commands (RECO)</source>
        <translation>El micrófono que oye las órdenes habladas (RECO)</translation>
    </message>
</context>
<context>
    <name>varnock::SpeechListener</name>
    <message>
        <source>speech commands off: %1</source>
        <translation>órdenes habladas apagadas: %1</translation>
    </message>
    <message>
        <source>no microphone</source>
        <translation>no hay micrófono</translation>
    </message>
    <message>
        <source>the microphone has no usable sound format</source>
        <translation>el micrófono no tiene un formato de sonido que sirva</translation>
    </message>
    <message>
        <source>cannot open the microphone</source>
        <translation>no se puede abrir el micrófono</translation>
    </message>
    <message>
        <source>the microphone stopped</source>
        <translation>el micrófono se ha parado</translation>
    </message>
</context>
<context>
    <name>varnock::StatusLine</name>
    <message>
        <source>Nothing has happened yet</source>
        <translation>Todavía no ha pasado nada</translation>
    </message>
    <message>
        <source>What just happened: the end of a run, a goal met or broken, a wall touched</source>
        <translation>Lo que acaba de pasar: el final de una ejecución, un objetivo cumplido o fallado, una pared tocada</translation>
    </message>
</context>
<context>
    <name>varnock::TaskControl</name>
    <message>
        <source>Task panel</source>
        <translation>Panel de la tarea</translation>
    </message>
    <message>
        <source>Show the task beside the arena</source>
        <translation>Mostrar la tarea junto a la arena</translation>
    </message>
    <message>
        <source>Check all variants</source>
        <translation>Comprobar todas las variantes</translation>
    </message>
    <message>
        <source>Run the program from every start of the task at full speed, as your teacher grades it</source>
        <translation>Ejecutar el programa desde cada salida de la tarea a toda velocidad, como lo evalúa tu profe</translation>
    </message>
    <message>
        <source>Close task</source>
        <translation>Cerrar la tarea</translation>
    </message>
    <message>
        <source>Leave the task; the arena stays</source>
        <translation>Dejar la tarea; la arena se queda</translation>
    </message>
    <message>
        <source>The task could not be opened: %1</source>
        <translation>No se pudo abrir la tarea: %1</translation>
    </message>
    <message>
        <source>Task: %1. Write a program for it and press Run.</source>
        <translation>Tarea: %1. Escribe un programa para ella y pulsa Correr.</translation>
    </message>
    <message>
        <source>Task file</source>
        <translation>Archivo de tareas</translation>
    </message>
    <message>
        <source>Task file (*.toml)</source>
        <translation>Archivo de tareas (*.toml)</translation>
    </message>
    <message>
        <source>Open a task first: Task → Open task file…</source>
        <translation>Abre primero una tarea: Tarea → Abrir archivo de tareas…</translation>
    </message>
    <message>
        <source>Check all variants: %1 of %2 solved.</source>
        <translation>Comprobar todas las variantes: %1 de %2 resueltas.</translation>
    </message>
    <message>
        <source>Task: solved.</source>
        <translation>Tarea: resuelta.</translation>
    </message>
    <message>
        <source>Task: not yet solved.</source>
        <translation>Tarea: todavía sin resolver.</translation>
    </message>
    <message>
        <source>Goal met: %1</source>
        <translation>Objetivo cumplido: %1</translation>
    </message>
    <message>
        <source>Goal broken: %1</source>
        <translation>Objetivo fallado: %1</translation>
    </message>
</context>
<context>
    <name>varnock::TaskEditHistory</name>
    <message>
        <source>Undo the last change of the task</source>
        <translation>Deshacer el último cambio de la tarea</translation>
    </message>
</context>
<context>
    <name>varnock::TaskEditorCommand</name>
    <message>
        <source>New task…</source>
        <translation>Nueva tarea…</translation>
    </message>
    <message>
        <source>Make a task in the task editor</source>
        <translation>Hacer una tarea en el editor de tareas</translation>
    </message>
    <message>
        <source>Edit task…</source>
        <translation>Editar tarea…</translation>
    </message>
    <message>
        <source>Edit the task open, or a task file, in the task editor</source>
        <translation>Editar la tarea abierta, o un archivo de tareas, en el editor de tareas</translation>
    </message>
    <message>
        <source>Make a task from this</source>
        <translation>Hacer una tarea con esto</translation>
    </message>
    <message>
        <source>A new task from the main window: its arena, the car&apos;s place, and the program in its editor as the solution</source>
        <translation>Una tarea nueva a partir de la ventana principal: su arena, el sitio del coche y el programa de su editor como solución</translation>
    </message>
    <message>
        <source>Edit task file</source>
        <translation>Editar archivo de tareas</translation>
    </message>
    <message>
        <source>Task file (*.toml)</source>
        <translation>Archivo de tareas (*.toml)</translation>
    </message>
</context>
<context>
    <name>varnock::TaskEditorOverlay</name>
    <message>
        <source>across wall &apos;%1&apos;</source>
        <translation>atravesando la pared &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>varnock::TaskEditorWindow</name>
    <message>
        <source>Open task file</source>
        <translation>Abrir archivo de tareas</translation>
    </message>
    <message>
        <source>Task file (*.toml)</source>
        <translation>Archivo de tareas (*.toml)</translation>
    </message>
    <message>
        <source>This task file has comments inside it, which the task editor does not keep.<byte value="xd"/>
Save it without them?</source>
        <translation>Este archivo de tareas tiene comentarios dentro, que el editor de tareas no conserva.<byte value="xd"/>
¿Guardarlo sin ellos?</translation>
    </message>
    <message>
        <source>Save task file</source>
        <translation>Guardar archivo de tareas</translation>
    </message>
    <message>
        <source>The task file has been changed,<byte value="xd"/>
save it?</source>
        <translation>El archivo de tareas ha cambiado,<byte value="xd"/>
¿guardarlo?</translation>
    </message>
    <message>
        <source>Change walls</source>
        <translation>Cambiar paredes</translation>
    </message>
    <message>
        <source>Make a task from the window</source>
        <translation>Hacer una tarea a partir de la ventana</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>A new lesson</source>
        <translation>Una lección nueva</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Abrir…</translation>
    </message>
    <message>
        <source>Open a task file</source>
        <translation>Abrir un archivo de tareas</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save the task file</source>
        <translation>Guardar el archivo de tareas</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <source>Save the task file under a new name</source>
        <translation>Guardar el archivo de tareas con otro nombre</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Choose, move and resize what is on the arena</source>
        <translation>Elegir, mover y cambiar de tamaño lo que hay en la arena</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Drag out a rectangular zone</source>
        <translation>Arrastrar para hacer una zona rectangular</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Drag out a round zone from its centre</source>
        <translation>Arrastrar desde el centro para hacer una zona redonda</translation>
    </message>
    <message>
        <source>Checkpoint</source>
        <translation>Punto de control</translation>
    </message>
    <message>
        <source>Click to place the next checkpoint</source>
        <translation>Haz clic para poner el siguiente punto de control</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Click to place a start, drag to turn it</source>
        <translation>Haz clic para poner una salida y arrastra para girarla</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Click to add a point to the line to draw</source>
        <translation>Haz clic para añadir un punto a la línea que hay que dibujar</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Rejilla</translation>
    </message>
    <message>
        <source>Places on a grid of 0.5</source>
        <translation>Coloca en una cuadrícula de 0,5</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Show the task&apos;s starts, zones and walls</source>
        <translation>Mostrar las salidas, zonas y paredes de la tarea</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Delete what is chosen on the arena (Delete)</source>
        <translation>Borrar lo elegido en la arena (Supr)</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Comprobar ya</translation>
    </message>
    <message>
        <source>Check the task as it is now</source>
        <translation>Comprobar la tarea tal como está ahora</translation>
    </message>
    <message>
        <source>Tasks of the lesson</source>
        <translation>Tareas de la lección</translation>
    </message>
    <message>
        <source>The task chosen is the one edited</source>
        <translation>Se edita la tarea elegida</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>A new task after this one</source>
        <translation>Una tarea nueva después de esta</translation>
    </message>
    <message>
        <source>Add task</source>
        <translation>Añadir tarea</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>A copy of this task after it</source>
        <translation>Una copia de esta tarea justo después</translation>
    </message>
    <message>
        <source>Duplicate task</source>
        <translation>Copiar tarea</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove this task from the lesson</source>
        <translation>Quitar esta tarea de la lección</translation>
    </message>
    <message>
        <source>Remove task</source>
        <translation>Quitar tarea</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move this task up the list</source>
        <translation>Subir esta tarea en la lista</translation>
    </message>
    <message>
        <source>Move task</source>
        <translation>Mover tarea</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Move this task down the list</source>
        <translation>Bajar esta tarea en la lista</translation>
    </message>
    <message>
        <source>Starts (a variant each)</source>
        <translation>Salidas (una variante cada una)</translation>
    </message>
    <message>
        <source>Starts of the task</source>
        <translation>Salidas de la tarea</translation>
    </message>
    <message>
        <source>Each start is a variant of the task</source>
        <translation>Cada salida es una variante de la tarea</translation>
    </message>
    <message>
        <source>Remove start</source>
        <translation>Quitar salida</translation>
    </message>
    <message>
        <source>Remove the chosen start</source>
        <translation>Quitar la salida elegida</translation>
    </message>
    <message>
        <source>Delete start</source>
        <translation>Borrar salida</translation>
    </message>
    <message>
        <source>The Start tool adds a start; double-click one to rename it.</source>
        <translation>La herramienta Salida añade una salida; haz doble clic en una para cambiarle el nombre.</translation>
    </message>
    <message>
        <source>Zones of the task</source>
        <translation>Zonas de la tarea</translation>
    </message>
    <message>
        <source>The zone chosen is the one edited</source>
        <translation>Se edita la zona elegida</translation>
    </message>
    <message>
        <source>Zone&apos;s name</source>
        <translation>Nombre de la zona</translation>
    </message>
    <message>
        <source>The name goals give the zone</source>
        <translation>El nombre con el que los objetivos llaman a la zona</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Painted, so the ground sensors see it</source>
        <translation>Pintada, para que la vean los sensores de suelo</translation>
    </message>
    <message>
        <source>Whether the zone is painted on the floor</source>
        <translation>Si la zona está pintada en el suelo</translation>
    </message>
    <message>
        <source>Zone&apos;s colour (SETPC 0 to 47)</source>
        <translation>Color de la zona (SETPC de 0 a 47)</translation>
    </message>
    <message>
        <source>The pen colour the zone is painted in</source>
        <translation>El color del lápiz con el que se pinta la zona</translation>
    </message>
    <message>
        <source>Zone&apos;s colour</source>
        <translation>Color de la zona</translation>
    </message>
    <message>
        <source>The colour the number stands for</source>
        <translation>El color que corresponde al número</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Delete zone</source>
        <translation>Borrar zona</translation>
    </message>
    <message>
        <source>Delete the chosen zone</source>
        <translation>Borrar la zona elegida</translation>
    </message>
    <message>
        <source>Draw zones on the arena with the Rectangle and Circle tools; drag a corner to resize one.</source>
        <translation>Dibuja zonas en la arena con las herramientas Rectángulo y Círculo; arrastra una esquina para cambiar su tamaño.</translation>
    </message>
    <message>
        <source>Add goal</source>
        <translation>Añadir objetivo</translation>
    </message>
    <message>
        <source>Offers every kind of goal in the words the pupil reads</source>
        <translation>Ofrece cada tipo de objetivo con las palabras que lee el alumnado</translation>
    </message>
    <message>
        <source>Goals of the task</source>
        <translation>Objetivos de la tarea</translation>
    </message>
    <message>
        <source>The goal chosen is the one edited</source>
        <translation>Se edita el objetivo elegido</translation>
    </message>
    <message>
        <source>Remove goal</source>
        <translation>Quitar objetivo</translation>
    </message>
    <message>
        <source>Move goal</source>
        <translation>Mover objetivo</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>The fields of the goal chosen</source>
        <translation>Los campos del objetivo elegido</translation>
    </message>
    <message>
        <source>The task&apos;s arena</source>
        <translation>La arena de la tarea</translation>
    </message>
    <message>
        <source>The arena as the pupil sees it, edited with the tools above</source>
        <translation>La arena tal como la ve el alumnado, editada con las herramientas de arriba</translation>
    </message>
    <message>
        <source>Task, zones and goals</source>
        <translation>Tarea, zonas y objetivos</translation>
    </message>
    <message>
        <source>The pages of the chosen task&apos;s fields, its zones and its goals</source>
        <translation>Las páginas de los campos, las zonas y los objetivos de la tarea elegida</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tarea</translation>
    </message>
    <message>
        <source>The lesson&apos;s title and the chosen task&apos;s fields and files</source>
        <translation>El título de la lección y los campos y archivos de la tarea elegida</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zonas</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Objetivos</translation>
    </message>
    <message>
        <source>The task&apos;s fields and files</source>
        <translation>Los campos y archivos de la tarea</translation>
    </message>
    <message>
        <source>The task&apos;s zones</source>
        <translation>Las zonas de la tarea</translation>
    </message>
    <message>
        <source>The task&apos;s goals</source>
        <translation>Los objetivos de la tarea</translation>
    </message>
    <message>
        <source>Rename start</source>
        <translation>Cambiar el nombre de la salida</translation>
    </message>
    <message>
        <source>Rename zone</source>
        <translation>Cambiar el nombre de la zona</translation>
    </message>
    <message>
        <source>Paint zone</source>
        <translation>Pintar zona</translation>
    </message>
    <message>
        <source>This file has comments inside it, which the task editor does not keep: saving leaves them out (the comment at its top stays).</source>
        <translation>Este archivo tiene comentarios dentro, que el editor de tareas no conserva: al guardar se pierden (el comentario del principio se queda).</translation>
    </message>
    <message>
        <source>Another task of the lesson cannot be read yet: %1</source>
        <translation>Otra tarea de la lección todavía no se puede leer: %1</translation>
    </message>
    <message>
        <source>the start</source>
        <translation>la salida</translation>
    </message>
    <message>
        <source>The car stands across wall &apos;%1&apos; here</source>
        <translation>Aquí el coche atraviesa la pared &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 (cannot be read: %2)</source>
        <translation>%1 (no se puede leer: %2)</translation>
    </message>
    <message>
        <source>(hidden)</source>
        <translation>(oculto)</translation>
    </message>
    <message>
        <source>names zone &apos;%1&apos;, which the task does not have</source>
        <translation>nombra la zona &apos;%1&apos;, que la tarea no tiene</translation>
    </message>
    <message>
        <source>new lesson</source>
        <translation>lección nueva</translation>
    </message>
    <message>
        <source>Task editor - %1[*]</source>
        <translation>Editor de tareas - %1[*]</translation>
    </message>
    <message>
        <source>The task cannot be read yet: %1</source>
        <translation>La tarea todavía no se puede leer: %1</translation>
    </message>
    <message>
        <source>Choose a solution and wrong programs (Task page) to check the task.</source>
        <translation>Elige una solución y programas erróneos (página Tarea) para comprobar la tarea.</translation>
    </message>
</context>
<context>
    <name>varnock::TaskForm</name>
    <message>
        <source>Lesson&apos;s title</source>
        <translation>Título de la lección</translation>
    </message>
    <message>
        <source>Task&apos;s id (for reports and --task)</source>
        <translation>Identificador de la tarea (para informes y --task)</translation>
    </message>
    <message>
        <source>Task&apos;s title</source>
        <translation>Título de la tarea</translation>
    </message>
    <message>
        <source>What the pupil reads</source>
        <translation>Lo que lee el alumnado</translation>
    </message>
    <message>
        <source>Hints (one a line, offered one by one after failed runs)</source>
        <translation>Pistas (una por línea, ofrecidas de una en una tras ejecuciones fallidas)</translation>
    </message>
    <message>
        <source>Failed runs before the first hint (1 when empty)</source>
        <translation>Ejecuciones fallidas antes de la primera pista (vacío: 1)</translation>
    </message>
    <message>
        <source>The pupil may see the path the solution takes</source>
        <translation>El alumnado puede ver el camino que sigue la solución</translation>
    </message>
    <message>
        <source>Tick limit (0.01 s each; 6000 when empty)</source>
        <translation>Límite de tics (0,01 s cada uno; vacío: 6000)</translation>
    </message>
    <message>
        <source>RANDOM&apos;s seed (1 when empty)</source>
        <translation>Semilla de RANDOM (vacío: 1)</translation>
    </message>
    <message>
        <source>Words the program must not use</source>
        <translation>Palabras que el programa no puede usar</translation>
    </message>
    <message>
        <source>Words the program must use</source>
        <translation>Palabras que el programa tiene que usar</translation>
    </message>
    <message>
        <source>Program lines at most</source>
        <translation>Líneas de programa como mucho</translation>
    </message>
    <message>
        <source>Wall file (*.wls)</source>
        <translation>Archivo de paredes (*.wls)</translation>
    </message>
    <message>
        <source>Walls</source>
        <translation>Paredes</translation>
    </message>
    <message>
        <source>Floor picture</source>
        <translation>Imagen del suelo</translation>
    </message>
    <message>
        <source>Picture (*.bmp *.png)</source>
        <translation>Imagen (*.bmp *.png)</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solución</translation>
    </message>
    <message>
        <source>Program (*.txt)</source>
        <translation>Programa (*.txt)</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Cambiar %1</translation>
    </message>
    <message>
        <source>GOTO, RANDOM, …</source>
        <translation>GOTO, RANDOM, …</translation>
    </message>
    <message>
        <source>Change the rules</source>
        <translation>Cambiar las reglas</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Choose a file: %1</source>
        <translation>Elegir un archivo: %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>No file: %1</source>
        <translation>Ningún archivo: %1</translation>
    </message>
    <message>
        <source>Edit walls…</source>
        <translation>Editar paredes…</translation>
    </message>
    <message>
        <source>Open the wall editor on the task&apos;s walls</source>
        <translation>Abrir el editor de paredes con las paredes de la tarea</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ningún archivo</translation>
    </message>
    <message>
        <source>none for the task; each start has its own (%1)</source>
        <translation>ningún archivo para la tarea; cada salida tiene el suyo (%1)</translation>
    </message>
    <message>
        <source>Wrong programs (must fail)</source>
        <translation>Programas erróneos (tienen que fallar)</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Añadir…</translation>
    </message>
    <message>
        <source>Add a program the check expects to fail</source>
        <translation>Añadir un programa que la comprobación espera que falle</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove the wrong program chosen</source>
        <translation>Quitar el programa erróneo elegido</translation>
    </message>
    <message>
        <source>Remove a wrong program</source>
        <translation>Quitar un programa erróneo</translation>
    </message>
    <message>
        <source>A wrong program</source>
        <translation>Un programa erróneo</translation>
    </message>
    <message>
        <source>Add a wrong program</source>
        <translation>Añadir un programa erróneo</translation>
    </message>
</context>
<context>
    <name>varnock::TaskMenu</name>
    <message>
        <source>&amp;Task</source>
        <translation>&amp;Tarea</translation>
    </message>
    <message>
        <source>Open task file…</source>
        <translation>Abrir archivo de tareas…</translation>
    </message>
    <message>
        <source>Open a task file and its first task</source>
        <translation>Abrir un archivo de tareas y su primera tarea</translation>
    </message>
</context>
<context>
    <name>varnock::TaskMouseTool</name>
    <message>
        <source>Add checkpoint</source>
        <translation>Añadir punto de control</translation>
    </message>
    <message>
        <source>Add a point of the line</source>
        <translation>Añadir un punto a la línea</translation>
    </message>
    <message>
        <source>Add zone</source>
        <translation>Añadir zona</translation>
    </message>
    <message>
        <source>Add start</source>
        <translation>Añadir salida</translation>
    </message>
    <message>
        <source>Turn start</source>
        <translation>Girar salida</translation>
    </message>
    <message>
        <source>Move start</source>
        <translation>Mover salida</translation>
    </message>
    <message>
        <source>Move a point of the line</source>
        <translation>Mover un punto de la línea</translation>
    </message>
    <message>
        <source>Move zone</source>
        <translation>Mover zona</translation>
    </message>
    <message>
        <source>Resize zone</source>
        <translation>Cambiar el tamaño de la zona</translation>
    </message>
    <message>
        <source>Nudge zone</source>
        <translation>Empujar un poco la zona</translation>
    </message>
    <message>
        <source>Nudge start</source>
        <translation>Empujar un poco la salida</translation>
    </message>
    <message>
        <source>Nudge a point of the line</source>
        <translation>Empujar un poco un punto de la línea</translation>
    </message>
    <message>
        <source>Delete zone</source>
        <translation>Borrar zona</translation>
    </message>
    <message>
        <source>Delete start</source>
        <translation>Borrar salida</translation>
    </message>
    <message>
        <source>Delete a point of the line</source>
        <translation>Borrar un punto de la línea</translation>
    </message>
</context>
<context>
    <name>varnock::TaskPanel</name>
    <message>
        <source>one more check by your teacher</source>
        <translation>una comprobación más de tu profe</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>la línea %1</translation>
    </message>
    <message>
        <source>Check all variants</source>
        <translation>Comprobar todas las variantes</translation>
    </message>
    <message>
        <source>Run the program from every start of the task at full speed, as your teacher grades it</source>
        <translation>Ejecutar el programa desde cada salida de la tarea a toda velocidad, como lo evalúa tu profe</translation>
    </message>
    <message>
        <source>No task</source>
        <translation>Ninguna tarea</translation>
    </message>
    <message>
        <source>Open a task from the Task menu.</source>
        <translation>Abre una tarea en el menú Tarea.</translation>
    </message>
    <message>
        <source>Start %1 of %2: %3</source>
        <translation>Salida %1 de %2: %3</translation>
    </message>
    <message>
        <source>Time: %1 of %2</source>
        <translation>Tiempo: %1 de %2</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Tiempo: %1</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>Tiempo máximo: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Stopped&lt;/b&gt; — %1</source>
        <translation>&lt;b&gt;Parado&lt;/b&gt; — %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Solved&lt;/b&gt; — %1 of %2 points in %3</source>
        <translation>&lt;b&gt;Resuelto&lt;/b&gt; — %1 de %2 puntos en %3</translation>
    </message>
    <message>
        <source>&lt;br&gt;This start is solved. Check all variants to try every start.</source>
        <translation>&lt;br&gt;Esta salida está resuelta. Comprueba todas las variantes para probar cada salida.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Not yet&lt;/b&gt;</source>
        <translation>&lt;b&gt;Todavía no&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>One more hint from your teacher</source>
        <translation>Una pista más de tu profe</translation>
    </message>
    <message>
        <source>Played back: %1 of %2</source>
        <translation>Reproducido: %1 de %2</translation>
    </message>
    <message>
        <source>%1&lt;b&gt;Hint %2:&lt;/b&gt; %3</source>
        <translation>%1&lt;b&gt;Pista %2:&lt;/b&gt; %3</translation>
    </message>
    <message>
        <source>a hint</source>
        <translation>una pista</translation>
    </message>
    <message>
        <source>%1 hints</source>
        <translation>%1 pistas</translation>
    </message>
    <message>
        <source>a run that fails</source>
        <translation>una ejecución que falle</translation>
    </message>
    <message>
        <source>%1 runs that fail</source>
        <translation>%1 ejecuciones que fallen</translation>
    </message>
    <message>
        <source>Your teacher has %1 for you after %2.</source>
        <translation>Tu profe tiene %1 para ti después de %2.</translation>
    </message>
    <message>
        <source>No hints left</source>
        <translation>No quedan pistas</translation>
    </message>
    <message>
        <source>Hint (1 left)</source>
        <translation>Pista (queda 1)</translation>
    </message>
    <message>
        <source>Hint (%1 left)</source>
        <translation>Pista (quedan %1)</translation>
    </message>
    <message>
        <source>Met: %1</source>
        <translation>Cumplido: %1</translation>
    </message>
    <message>
        <source>Broken: %1</source>
        <translation>Fallado: %1</translation>
    </message>
    <message>
        <source>Pending: %1</source>
        <translation>Pendiente: %1</translation>
    </message>
    <message>
        <source>What the task asks</source>
        <translation>Lo que pide la tarea</translation>
    </message>
    <message>
        <source>The verdict of the last run; Tab reaches its link to the program line, Enter follows it</source>
        <translation>El resultado de la última ejecución; con el tabulador llegas a su enlace a la línea del programa y con Intro lo sigues</translation>
    </message>
    <message>
        <source>A goal of the task</source>
        <translation>Un objetivo de la tarea</translation>
    </message>
</context>
<context>
    <name>varnock::TaskPlayback</name>
    <message>
        <source>Checkpoint %1 (&apos;%2&apos;) passed %3</source>
        <translation>Punto de control %1 (&apos;%2&apos;) alcanzado %3</translation>
    </message>
    <message>
        <source>%1: kept, decided %2</source>
        <translation>%1: cumplido, quedó claro %2</translation>
    </message>
    <message>
        <source>Here the run leaves the path of the solution, %1</source>
        <translation>Aquí la ejecución se sale del camino de la solución, %1</translation>
    </message>
</context>
<context>
    <name>varnock::TaskProgress</name>
    <message>
        <source>Save your program to keep what its runs solve.</source>
        <translation>Guarda tu programa para que se apunte lo que resuelven sus ejecuciones.</translation>
    </message>
    <message>
        <source>Your progress is not kept: %1.</source>
        <translation>Tu progreso no se guarda: %1.</translation>
    </message>
</context>
<context>
    <name>varnock::TaskSession</name>
    <message>
        <source>%1 has no task</source>
        <translation>%1 no tiene ninguna tarea</translation>
    </message>
    <message>
        <source>%1 has no task with the id %2</source>
        <translation>%1 no tiene ninguna tarea con el identificador %2</translation>
    </message>
    <message>
        <source>The arena was changed during the run, so the run does not count.</source>
        <translation>La arena cambió durante la ejecución, así que la ejecución no cuenta.</translation>
    </message>
    <message>
        <source>You changed the program during the run, so the run does not count.</source>
        <translation>Has cambiado el programa durante la ejecución, así que la ejecución no cuenta.</translation>
    </message>
    <message>
        <source>You stopped the run before its end, so it was not judged.</source>
        <translation>Has parado la ejecución antes de que terminara, así que no se ha evaluado.</translation>
    </message>
</context>
<context>
    <name>varnock::TaskSheetPrint</name>
    <message>
        <source>Print task sheet…</source>
        <translation>Imprimir hoja de tarea…</translation>
    </message>
    <message>
        <source>Print the task open: its text, goals and arena</source>
        <translation>Imprime la tarea abierta: su texto, sus metas y su arena</translation>
    </message>
    <message>
        <source>Print the lesson&apos;s sheets…</source>
        <translation>Imprimir las hojas de la lección…</translation>
    </message>
    <message>
        <source>Print a sheet for every task of the lesson open</source>
        <translation>Imprime una hoja para cada tarea de la lección abierta</translation>
    </message>
    <message>
        <source>Open a task first: Task → Open task file…</source>
        <translation>Abre primero una tarea: Tarea → Abrir archivo de tareas…</translation>
    </message>
    <message>
        <source>The task sheets could not be printed: %1</source>
        <translation>No se pudieron imprimir las hojas de tareas: %1</translation>
    </message>
</context>
<context>
    <name>varnock::TextSize</name>
    <message>
        <source>Larger text</source>
        <translation>Texto más grande</translation>
    </message>
    <message>
        <source>Make the text of the editor, the messages, the Problems list and the task larger</source>
        <translation>Hacer más grande el texto del editor, de los mensajes, de la lista de problemas y de la tarea</translation>
    </message>
    <message>
        <source>Smaller text</source>
        <translation>Texto más pequeño</translation>
    </message>
    <message>
        <source>Make the text of the panes smaller</source>
        <translation>Hacer más pequeño el texto de los paneles</translation>
    </message>
    <message>
        <source>Normal text size</source>
        <translation>Tamaño de texto normal</translation>
    </message>
    <message>
        <source>Give the text of the panes its usual size (in the arena, Ctrl+0 fits the arena)</source>
        <translation>Devolver al texto de los paneles su tamaño normal (en la arena, Ctrl+0 ajusta la arena)</translation>
    </message>
    <message>
        <source>Large interface</source>
        <translation>Interfaz grande</translation>
    </message>
    <message>
        <source>Draw the whole window larger, for a projector, from the next start</source>
        <translation>Dibujar toda la ventana más grande, para un proyector, a partir del próximo inicio</translation>
    </message>
    <message>
        <source>The whole window is drawn larger from the next start of the simulator.</source>
        <translation>A partir del próximo inicio del simulador, toda la ventana se dibujará más grande.</translation>
    </message>
    <message>
        <source>The window is drawn at its usual size from the next start of the simulator.</source>
        <translation>A partir del próximo inicio del simulador, la ventana se dibujará con su tamaño normal.</translation>
    </message>
</context>
<context>
    <name>varnock::Timeline</name>
    <message>
        <source>Timeline of the run</source>
        <translation>Línea de tiempo de la ejecución</translation>
    </message>
    <message>
        <source>The ticks of the last run, with its wall touches, checkpoints and goals decided. The arrow keys choose the next or the last tick, Page Up and Page Down a second back or on, Home and End the ends</source>
        <translation>Los tics de la última ejecución, con sus choques con paredes, sus puntos de control y sus objetivos decididos. Con las flechas eliges el tic siguiente o el anterior, con Re Pág y Av Pág vas un segundo atrás o adelante, con Inicio y Fin vas al principio o al final</translation>
    </message>
</context>
<context>
    <name>varnock::UndoActions</name>
    <message>
        <source>Redo the change undone last</source>
        <translation>Rehacer el último cambio deshecho</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Undo: %1</source>
        <translation>Deshacer: %1</translation>
    </message>
    <message>
        <source>Redo: %1</source>
        <translation>Rehacer: %1</translation>
    </message>
</context>
<context>
    <name>varnock::VariantCheck</name>
    <message>
        <source>not solved</source>
        <translation>sin resolver</translation>
    </message>
    <message>
        <source>the program could not be written to a temporary folder</source>
        <translation>no se pudo escribir el programa en una carpeta temporal</translation>
    </message>
</context>
<context>
    <name>varnock::VariantResultsList</name>
    <message>
        <source>the task</source>
        <translation>la tarea</translation>
    </message>
    <message>
        <source>solved</source>
        <translation>resuelta</translation>
    </message>
    <message>
        <source>checking every start…</source>
        <translation>comprobando cada salida…</translation>
    </message>
    <message>
        <source>the check could not be made: %1</source>
        <translation>no se pudo hacer la comprobación: %1</translation>
    </message>
    <message>
        <source>Results of every start</source>
        <translation>Resultados de cada salida</translation>
    </message>
    <message>
        <source>A row for each start of the task. Enter puts that start in the arena</source>
        <translation>Una fila por cada salida de la tarea. Con Intro pones esa salida en la arena</translation>
    </message>
</context>
<context>
    <name>varnock::VidizavLexer</name>
    <message>
        <source>Default</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Palabra clave</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>varnock::ViewCamera</name>
    <message>
        <source>Fit arena</source>
        <translation>Ajustar la arena</translation>
    </message>
    <message>
        <source>Follow car</source>
        <translation>Seguir al coche</translation>
    </message>
    <message>
        <source>Keep the car in sight as it drives</source>
        <translation>No perder de vista el coche mientras se mueve</translation>
    </message>
    <message>
        <source>Centre on car</source>
        <translation>Centrar en el coche</translation>
    </message>
    <message>
        <source>Put the car in the middle of the view</source>
        <translation>Poner el coche en el centro de la vista</translation>
    </message>
    <message>
        <source>Show the whole floor and every wall (Ctrl+0 in the arena)</source>
        <translation>Mostrar todo el suelo y todas las paredes (Ctrl+0 en la arena)</translation>
    </message>
</context>
<context>
    <name>varnock::WallEditHistory</name>
    <message>
        <source>Undo the last change of the walls</source>
        <translation>Deshacer el último cambio de las paredes</translation>
    </message>
</context>
<context>
    <name>varnock::WallEditorCommand</name>
    <message>
        <source>Wall editor</source>
        <translation>Editor de paredes</translation>
    </message>
    <message>
        <source>Open the wall editor</source>
        <translation>Abrir el editor de paredes</translation>
    </message>
</context>
<context>
    <name>varnock::WallEditorWindow</name>
    <message>
        <source>Wall file(*.wls)</source>
        <translation>Archivo de paredes(*.wls)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>New wall set</source>
        <translation>Paredes nuevas</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open a wall file</source>
        <translation>Abrir un archivo de paredes</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Save the wall file</source>
        <translation>Guardar el archivo de paredes</translation>
    </message>
    <message>
        <source>SavAs</source>
        <translation>Como…</translation>
    </message>
    <message>
        <source>Save the walls under a new name</source>
        <translation>Guardar las paredes con otro nombre</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Close the wall editor</source>
        <translation>Cerrar el editor de paredes</translation>
    </message>
    <message>
        <source>BG</source>
        <translation>Suelo</translation>
    </message>
    <message>
        <source>Load a floor picture for this view</source>
        <translation>Cargar una imagen del suelo para esta vista</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add wall</source>
        <translation>Añadir pared</translation>
    </message>
    <message>
        <source>Add a wall</source>
        <translation>Añadir una pared</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Delete wall</source>
        <translation>Borrar pared</translation>
    </message>
    <message>
        <source>Delete the selected wall</source>
        <translation>Borrar la pared elegida</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>X POS</source>
        <translation>POS X</translation>
    </message>
    <message>
        <source>Y POS</source>
        <translation>POS Y</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Anchura</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Change wall</source>
        <translation>Cambiar pared</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Rejilla</translation>
    </message>
    <message>
        <source>Line walls up on a grid of 0.5</source>
        <translation>Alinear las paredes en una cuadrícula de 0,5</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Show every wall and the floor</source>
        <translation>Mostrar todas las paredes y el suelo</translation>
    </message>
    <message>
        <source>Left button: click a wall to choose it, drag it to move it, drag an end to turn it. Right button: move the view.</source>
        <translation>Botón izquierdo: haz clic en una pared para elegirla, arrástrala para moverla, arrastra un extremo para girarla. Botón derecho: mover la vista.</translation>
    </message>
    <message>
        <source>Open wall file</source>
        <translation>Abrir archivo de paredes</translation>
    </message>
    <message>
        <source>Save wall file</source>
        <translation>Guardar archivo de paredes</translation>
    </message>
    <message>
        <source>Floor picture</source>
        <translation>Imagen del suelo</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Imagen (*.bmp)</translation>
    </message>
    <message>
        <source>Rename wall</source>
        <translation>Cambiar el nombre de la pared</translation>
    </message>
    <message>
        <source>Walls on the floor</source>
        <translation>Paredes sobre el suelo</translation>
    </message>
    <message>
        <source>The walls seen from above. Delete removes the chosen wall; the arrow keys move the floor, + and - zoom</source>
        <translation>Las paredes vistas desde arriba. Supr borra la pared elegida; con las flechas mueves el suelo, con + y - haces zoom</translation>
    </message>
    <message>
        <source>Walls</source>
        <translation>Paredes</translation>
    </message>
    <message>
        <source>Every wall of the set; the one chosen is edited in the fields below</source>
        <translation>Todas las paredes del conjunto; la que elijas se edita en los campos de abajo</translation>
    </message>
    <message>
        <source>Wall name</source>
        <translation>Nombre de la pared</translation>
    </message>
    <message>
        <source>The name of the chosen wall, as the walls goal of a task names it</source>
        <translation>El nombre de la pared elegida, tal como lo usa el objetivo de paredes de una tarea</translation>
    </message>
    <message>
        <source>X position</source>
        <translation>Posición X</translation>
    </message>
    <message>
        <source>Across the floor, of the wall&apos;s middle, from -20 (left) to 20, in floor units</source>
        <translation>Dónde está el centro de la pared de lado a lado del suelo, de -20 (izquierda) a 20, en unidades del suelo</translation>
    </message>
    <message>
        <source>Y position</source>
        <translation>Posición Y</translation>
    </message>
    <message>
        <source>Down the floor, of the wall&apos;s middle, from -20 (top) to 20, in floor units</source>
        <translation>Dónde está el centro de la pared de arriba abajo del suelo, de -20 (arriba) a 20, en unidades del suelo</translation>
    </message>
    <message>
        <source>Wall length</source>
        <translation>Longitud de la pared</translation>
    </message>
    <message>
        <source>From end to end, in floor units</source>
        <translation>De un extremo a otro, en unidades del suelo</translation>
    </message>
    <message>
        <source>Turned counter-clockwise, in degrees</source>
        <translation>Girada en sentido contrario a las agujas del reloj, en grados</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>How large the floor is shown</source>
        <translation>Lo grande que se ve el suelo</translation>
    </message>
</context>
<context>
    <name>varnock::WallMouseTool</name>
    <message>
        <source>Move wall</source>
        <translation>Mover pared</translation>
    </message>
    <message>
        <source>Turn wall</source>
        <translation>Girar pared</translation>
    </message>
</context>
</TS>
