<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Agenda</name>
    <message>
        <source>no agenda is loaded</source>
        <translation>no hay ninguna agenda cargada</translation>
    </message>
    <message>
        <source>cannot write the report %1: %2</source>
        <extracomment>%1 is the report&apos;s file, with its path; %2 why it cannot be written.</extracomment>
        <translation>no se puede escribir el informe %1: %2</translation>
    </message>
    <message>
        <source>an agenda has at least one segment</source>
        <translation>una agenda tiene al menos un segmento</translation>
    </message>
    <message>
        <source>an agenda has at most %1 segments</source>
        <translation>una agenda tiene como máximo %1 segmentos</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <extracomment>%1 is the row&apos;s number; %2 why it is not a segment.</extracomment>
        <translation>fila %1: %2</translation>
    </message>
    <message>
        <source>%1: the file is larger than %2 KiB</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>%1: el archivo ocupa más de %2 KiB</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>%1 is the column&apos;s name, which stays as it is; %2 the cell&apos;s text in quotes, as in: duration &quot;2O:00&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>no es UTF-8 válido</translation>
    </message>
    <message>
        <source>no %1</source>
        <extracomment>%1 is the title column&apos;s name, which stays as it is: the row has no title.</extracomment>
        <translation>falta %1</translation>
    </message>
    <message>
        <source>%1 is not %2 or %3</source>
        <extracomment>%1 names the column and its cell, as in: then &quot;later&quot;; %2 and %3 are the words the column takes, which stay as they are.</extracomment>
        <translation>%1 no es %2 ni %3</translation>
    </message>
    <message>
        <source>both %1 and %2 are filled</source>
        <extracomment>%1 and %2 are the columns&apos; names, which stay as they are.</extracomment>
        <translation>%1 y %2 están rellenos a la vez</translation>
    </message>
    <message>
        <source>neither %1 nor %2 is filled</source>
        <extracomment>%1 and %2 are the columns&apos; names, which stay as they are.</extracomment>
        <translation>ni %1 ni %2 están rellenos</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <extracomment>%1 is the column&apos;s name, which stays as it is.</extracomment>
        <translation>%1 está vacío</translation>
    </message>
    <message>
        <source>no header row</source>
        <translation>no hay fila de encabezado</translation>
    </message>
    <message>
        <source>more than %1 segments</source>
        <translation>más de %1 segmentos</translation>
    </message>
    <message>
        <source>no segments below the header</source>
        <translation>no hay segmentos debajo del encabezado</translation>
    </message>
    <message>
        <source>and %1 more fault</source>
        <extracomment>%1 is how many faults the lines above leave out.</extracomment>
        <translation>y %1 error más</translation>
    </message>
    <message>
        <source>and %1 more faults</source>
        <extracomment>%1 is how many faults the lines above leave out.</extracomment>
        <translation>y %1 errores más</translation>
    </message>
    <message>
        <source>unknown column %1</source>
        <extracomment>%1 is the column&apos;s name as the file has it, in quotes.</extracomment>
        <translation>columna desconocida %1</translation>
    </message>
    <message>
        <source>column %1 is named twice</source>
        <extracomment>%1 is the column&apos;s name as the file has it, in quotes.</extracomment>
        <translation>la columna %1 aparece dos veces</translation>
    </message>
    <message>
        <source>no %1 column</source>
        <extracomment>%1 is the column&apos;s name, which stays as it is.</extracomment>
        <translation>falta la columna %1</translation>
    </message>
    <message>
        <source>no %1 or %2 column</source>
        <extracomment>%1 and %2 are the columns&apos; names, which stay as they are.</extracomment>
        <translation>falta la columna %1 o %2</translation>
    </message>
    <message>
        <source>%1 field where the header has %2</source>
        <extracomment>%1 is how many fields the row has, %2 how many the header has.</extracomment>
        <translation>%1 campo donde el encabezado tiene %2</translation>
    </message>
    <message>
        <source>%1 fields where the header has %2</source>
        <extracomment>%1 is how many fields the row has, %2 how many the header has.</extracomment>
        <translation>%1 campos donde el encabezado tiene %2</translation>
    </message>
    <message>
        <source>a value in column %1, which has no name</source>
        <extracomment>%1 is the column&apos;s number, from 1 at the left.</extracomment>
        <translation>un valor en la columna %1, que no tiene nombre</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>%1: el archivo no existe</translation>
    </message>
    <message>
        <source>%1: not a file</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>%1: no es un archivo</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <extracomment>%1 is the file&apos;s name; %2 why it cannot be read.</extracomment>
        <translation>%1: no se puede leer: %2</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <extracomment>%1 is the file&apos;s name; %2 why it cannot be saved.</extracomment>
        <translation>no se puede guardar %1: %2</translation>
    </message>
    <message>
        <source>a quote opened here is never closed</source>
        <translation>unas comillas abiertas aquí no se cierran nunca</translation>
    </message>
    <message>
        <source>text after a closing quote</source>
        <translation>hay texto tras unas comillas de cierre</translation>
    </message>
    <message>
        <source>the agenda has no segment %1: it has 1 to %2</source>
        <translation>la agenda no tiene segmento %1: tiene del 1 al %2</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>no sound back end: %1: no cue sounds</source>
        <extracomment>%1 says why the sound module cannot be opened.</extracomment>
        <translation>no hay motor de sonido: %1: no sonará ningún aviso sonoro</translation>
    </message>
    <message>
        <source>no sound device: no cue sounds</source>
        <translation>no hay dispositivo de sonido: no sonará ningún aviso sonoro</translation>
    </message>
    <message>
        <source>sound device: %1</source>
        <extracomment>%1 is the sound device&apos;s name, as the system gives it.</extracomment>
        <translation>dispositivo de sonido: %1</translation>
    </message>
    <message>
        <source>cue %1 can be played</source>
        <extracomment>%1 is the cue&apos;s file, with its path.</extracomment>
        <translation>el aviso sonoro %1 se puede reproducir</translation>
    </message>
    <message>
        <source>cue %1 cannot be played: %2</source>
        <extracomment>%1 is the cue&apos;s file, with its path; %2 why it cannot be played.</extracomment>
        <translation>el aviso sonoro %1 no se puede reproducir: %2</translation>
    </message>
    <message>
        <source>the warning colour</source>
        <translation>el color de advertencia</translation>
    </message>
    <message>
        <source>the size that fits the screen</source>
        <translation>el tamaño que cabe en la pantalla</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A key&apos;s default when it is an empty text.</extracomment>
        <translation>vacío</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a time: it reads as %5 (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default, %5 the time it reads as.</extracomment>
        <translation>%1: %2 &quot;%3&quot; no es una duración: se lee como %5 (el valor predeterminado es %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a truth (%5 or %6): the time in full screen keeps the weight its font had (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default; %5 and %6 the file&apos;s words for true and false.</extracomment>
        <translation>%1: %2 &quot;%3&quot; no es un valor lógico (%5 o %6): el tiempo en pantalla completa conserva el grosor que tenía su fuente (el valor predeterminado es %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a truth (%5 or %6): it reads as %6 (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default; %5 and %6 the file&apos;s words for true and false.</extracomment>
        <translation>%1: %2 &quot;%3&quot; no es un valor lógico (%5 o %6): se lee como %6 (el valor predeterminado es %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a whole number: it reads as %5 (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default, %5 the number it reads as.</extracomment>
        <translation>%1: %2 &quot;%3&quot; no es un número entero: se lee como %5 (el valor predeterminado es %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a number: the strip does not go to a stored place (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default.</extracomment>
        <translation>%1: %2 &quot;%3&quot; no es un número: la barra no se coloca en una posición guardada (el valor predeterminado es %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a number: that edge of the console is centred on the screen (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default.</extracomment>
        <translation>%1: %2 &quot;%3&quot; no es un número: ese borde de la consola se centra en la pantalla (el valor predeterminado es %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a number: full screen leaves the window&apos;s size as it was (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default.</extracomment>
        <translation>%1: %2 &quot;%3&quot; no es un número: la pantalla completa deja la ventana del tamaño que tenía (el valor predeterminado es %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a colour (%5): it keeps its default (%4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default, %5 the form a colour is written in.</extracomment>
        <translation>%1: %2 &quot;%3&quot; no es un color (%5): conserva su valor predeterminado (%4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a choice (%5, %6 or %7): it reads as %4</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default; %5 to %7 the choices as the file writes them.</extracomment>
        <translation>%1: %2 &quot;%3&quot; no es una de las opciones (%5, %6 o %7): se lee como %4</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a choice of strip size (%5, %6, %7 or %8): it reads as %4</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default; %5 to %8 the sizes as the file writes them.</extracomment>
        <translation>%1: %2 &quot;%3&quot; no es uno de los tamaños de la barra (%5, %6, %7 o %8): se lee como %4</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a number: the time in full screen keeps the size its font had (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default.</extracomment>
        <translation>%1: %2 &quot;%3&quot; no es un número: el tiempo en pantalla completa conserva el tamaño que tenía su fuente (el valor predeterminado es %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a port (%5 to %6): the page is served only when the command line asks for it (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default; %5 and %6 the lowest and the highest port.</extracomment>
        <translation>%1: %2 &quot;%3&quot; no es un puerto (de %5 a %6): la página solo se sirve cuando se pide en la línea de comandos (el valor predeterminado es %4)</translation>
    </message>
    <message>
        <source>%1: the timer never reads this line: it is no section, key or comment</source>
        <extracomment>%1 is the file and the line&apos;s number, as in: Timer.ini:4</extracomment>
        <translation>%1: el temporizador nunca lee esta línea: no es una sección, una clave ni un comentario</translation>
    </message>
    <message>
        <source>%1: the timer never reads a section [%2]</source>
        <extracomment>%1 is the file and the line&apos;s number; %2 the section&apos;s name as the file has it.</extracomment>
        <translation>%1: el temporizador nunca lee una sección [%2]</translation>
    </message>
    <message>
        <source>%1: the timer reads only the first [%2] (line %3), never this one</source>
        <extracomment>%1 is the file and the line&apos;s number; %2 the section&apos;s name; %3 the number of the line that holds the first.</extracomment>
        <translation>%1: el temporizador solo lee la primera [%2] (línea %3), nunca esta</translation>
    </message>
    <message>
        <source>%1: %2 stands before any section, so the timer never reads it</source>
        <extracomment>%1 is the file and the line&apos;s number; %2 the key&apos;s name as the file has it.</extracomment>
        <translation>%1: %2 está antes de cualquier sección, así que el temporizador nunca la lee</translation>
    </message>
    <message>
        <source>%1: the timer never reads a key %2 in [%3]</source>
        <extracomment>%1 is the file and the line&apos;s number; %2 the key&apos;s name; %3 the section&apos;s.</extracomment>
        <translation>%1: el temporizador nunca lee una clave %2 en [%3]</translation>
    </message>
    <message>
        <source>%1: the timer reads only the first %2 of [%3] (line %4), never this one</source>
        <extracomment>%1 is the file and the line&apos;s number; %2 the key&apos;s name; %3 the section&apos;s; %4 the number of the line that holds the first.</extracomment>
        <translation>%1: el temporizador solo lee la primera clave %2 de [%3] (línea %4), nunca esta</translation>
    </message>
    <message>
        <source>%1; the timer runs on its defaults and writes nothing there</source>
        <extracomment>%1 says why the timer may not use its settings folder.</extracomment>
        <translation>%1; el temporizador funciona con sus valores predeterminados y no escribe nada allí</translation>
    </message>
    <message>
        <source>the settings folder %1 can be written</source>
        <translation>se puede escribir en la carpeta de configuración %1</translation>
    </message>
    <message>
        <source>the settings folder %1 cannot be written: changes are not saved</source>
        <translation>no se puede escribir en la carpeta de configuración %1: los cambios no se guardan</translation>
    </message>
    <message>
        <source>the settings folder %1 is made at the first change</source>
        <translation>la carpeta de configuración %1 se crea con el primer cambio</translation>
    </message>
    <message>
        <source>the settings folder %1 cannot be made: changes are not saved</source>
        <translation>la carpeta de configuración %1 no se puede crear: los cambios no se guardan</translation>
    </message>
    <message>
        <source>%1 does not exist yet: every setting takes its default</source>
        <extracomment>%1 is the settings file, with its path.</extracomment>
        <translation>%1 aún no existe: cada ajuste toma su valor predeterminado</translation>
    </message>
    <message>
        <source>%1 cannot be read: every setting takes its default</source>
        <translation>%1 no se puede leer: cada ajuste toma su valor predeterminado</translation>
    </message>
    <message>
        <source>%1 cannot be written: changes are not saved</source>
        <translation>no se puede escribir en %1: los cambios no se guardan</translation>
    </message>
    <message>
        <source>the settings folder %1 belongs to another user</source>
        <translation>la carpeta de configuración %1 pertenece a otro usuario</translation>
    </message>
    <message>
        <source>the settings folder %1 would be made in %2, which belongs to another user</source>
        <extracomment>%1 is the settings folder, %2 the nearest folder above it that exists.</extracomment>
        <translation>la carpeta de configuración %1 se crearía en %2, que pertenece a otro usuario</translation>
    </message>
    <message>
        <source>others may write the settings folder %1</source>
        <translation>otros usuarios pueden escribir en la carpeta de configuración %1</translation>
    </message>
    <message>
        <source>the settings folder %1 would be made in %2, which others may write</source>
        <extracomment>%1 is the settings folder, %2 the nearest folder above it that exists.</extracomment>
        <translation>la carpeta de configuración %1 se crearía en %2, donde otros usuarios pueden escribir</translation>
    </message>
    <message>
        <source>not a whole RIFF/WAVE file with sound data</source>
        <extracomment>RIFF/WAVE names the file&apos;s format: keep it.</extracomment>
        <translation>no es un archivo RIFF/WAVE completo con datos de sonido</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>format tag %1, %2 bits, %3 channel(s), %4 Hz, %5 bytes of sound; the player sounds PCM (tag 1) of 8 or 16 bits in one or two channels</source>
        <extracomment>What the file holds against what the player sounds; RIFF/WAVE, PCM and Hz stay as they are.</extracomment>
        <translation>etiqueta de formato %1, %2 bits, %3 canal(es), %4 Hz, %5 bytes de sonido; el reproductor admite PCM (etiqueta 1) de 8 o 16 bits en uno o dos canales</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 tiene más de %2 caracteres</translation>
    </message>
    <message>
        <source>the time of day is empty</source>
        <translation>la hora está vacía</translation>
    </message>
    <message>
        <source>%1 is not a time of day</source>
        <translation>%1 no es una hora del día</translation>
    </message>
    <message>
        <source>%1; write 14:30, 14:30:15 or 2:30pm</source>
        <extracomment>%1 is a fault, as in: time of day &quot;25.00&quot; is not a time of day. The forms are what the program reads: keep them as they are.</extracomment>
        <translation>%1; escriba 14:30, 14:30:15 o 2:30pm</translation>
    </message>
    <message>
        <source>%1 has minutes beyond 59</source>
        <translation>%1 tiene más de 59 minutos</translation>
    </message>
    <message>
        <source>%1 has seconds beyond 59</source>
        <translation>%1 tiene más de 59 segundos</translation>
    </message>
    <message>
        <source>%1 has an hour that is not 1 to 12 before am or pm</source>
        <extracomment>am and pm are what the program reads: keep them as they are.</extracomment>
        <translation>%1 tiene delante de am o pm una hora que no está entre 1 y 12</translation>
    </message>
    <message>
        <source>%1 has hours beyond 23</source>
        <translation>%1 tiene más de 23 horas</translation>
    </message>
    <message>
        <source>time of day %1</source>
        <extracomment>%1 is the time of day given, in quotes, as in: time of day &quot;25:00&quot; has hours beyond 23</extracomment>
        <translation>la hora %1</translation>
    </message>
    <message>
        <source>Start the countdown, as GO! does.</source>
        <extracomment>GO! is the window&apos;s button: say it as the button says it.</extracomment>
        <translation>Inicia la cuenta atrás, como el botón ¡YA!</translation>
    </message>
    <message>
        <source>Hold the countdown, as PAUSE does.</source>
        <extracomment>PAUSE is the window&apos;s button: say it as the button says it.</extracomment>
        <translation>Detiene la cuenta atrás, como el botón PAUSA.</translation>
    </message>
    <message>
        <source>Put the set time back, as RESET does.</source>
        <extracomment>RESET is the window&apos;s button: say it as the button says it.</extracomment>
        <translation>Vuelve al tiempo fijado, como el botón REINIC.</translation>
    </message>
    <message>
        <source>Open the Timer Console.</source>
        <translation>Abre la consola del temporizador.</translation>
    </message>
    <message>
        <source>End the timer, as EXIT does.</source>
        <extracomment>EXIT is the window&apos;s button: say it as the button says it.</extracomment>
        <translation>Cierra el temporizador, como el botón SALIR.</translation>
    </message>
    <message>
        <source>Make the agenda&apos;s next segment ready; nothing after the last.</source>
        <translation>Prepara el siguiente segmento de la agenda; nada después del último.</translation>
    </message>
    <message>
        <source>Make the agenda&apos;s previous segment ready; nothing before the first.</source>
        <translation>Prepara el segmento anterior de la agenda; nada antes del primero.</translation>
    </message>
    <message>
        <source>A countdown timer on the desktop. One timer runs per settings folder (the program&apos;s own, or ~/.config/vandrelix-timer for an installed package): when it runs already, the options are handed to it, and a start with none brings it to the front.</source>
        <extracomment>The path ~/.config/vandrelix-timer stays as it is.</extracomment>
        <translation>Un temporizador de cuenta atrás para el escritorio. Se ejecuta un temporizador por carpeta de configuración (la del propio programa, o ~/.config/vandrelix-timer si es un paquete instalado): si ya hay uno en marcha, se le pasan las opciones, y si se inicia sin ninguna, pasa a primer plano.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>Read Timer.ini as the timer would and print, one line each, every value that does not read in its form and what it reads as, every section or key the timer never reads, whether the settings folder can be written, and whether a sound device and each cue can be played; exit code 0 when all is well, 1 otherwise. Changes nothing and reaches no running timer.</source>
        <extracomment>Timer.ini is the settings file&apos;s name: keep it.</extracomment>
        <translation>Lee Timer.ini como lo haría el temporizador e imprime, una línea por cada uno, cada valor que no se ajusta a su forma y cómo se lee, cada sección o clave que el temporizador nunca lee, si se puede escribir en la carpeta de configuración y si hay un dispositivo de sonido y cada aviso sonoro se puede reproducir; código de salida 0 si todo está bien, 1 en caso contrario. No cambia nada ni contacta con ningún temporizador en marcha.</translation>
    </message>
    <message>
        <source>Count down to this time of day and start at once: 14:30, 14:30:15, 2:30pm or &quot;2:30 pm&quot;; today while it is still ahead, else tomorrow. PAUSE holds the time shown, GO goes on to the same end, RESET returns to the set time.</source>
        <extracomment>The times of day are what the program reads: keep them as they are. PAUSE, GO and RESET are the window&apos;s buttons.</extracomment>
        <translation>Cuenta atrás hasta esta hora del día, empezando en el acto: 14:30, 14:30:15, 2:30pm o &quot;2:30 pm&quot;; hoy si aún no ha llegado, si no, mañana. PAUSA congela el tiempo mostrado, ¡YA! continúa hasta el mismo final y REINIC. vuelve al tiempo fijado.</translation>
    </message>
    <message>
        <source>Show TEXT to the speaker with the time (one line, at most 120 characters), or stock message 1 to 9 of Timer.ini&apos;s [Messages] by its number; --message= hides it.</source>
        <extracomment>TEXT names the option&apos;s value, and --message= is the option: keep them. Timer.ini and [Messages] are the settings file and its section: keep them too.</extracomment>
        <translation>Muestra TEXT al ponente junto al tiempo (una línea, de 120 caracteres como máximo), o el mensaje predefinido 1 a 9 de [Messages] de Timer.ini por su número; --message= lo oculta.</translation>
    </message>
    <message>
        <source>With --message: the message flashes for 5 seconds.</source>
        <extracomment>--message is the option: keep it.</extracomment>
        <translation>Con --message: el mensaje parpadea durante 5 segundos.</translation>
    </message>
    <message>
        <source>Add DURATION to the remaining time, or take it away with a minus: --add=1m, --add=-30s, --add=+1:00. The set time stays.</source>
        <extracomment>DURATION names the option&apos;s value, and the examples are what the program reads: keep them as they are.</extracomment>
        <translation>Suma DURATION al tiempo restante, o lo resta con un signo menos: --add=1m, --add=-30s, --add=+1:00. El tiempo fijado no cambia.</translation>
    </message>
    <message>
        <source>Load the agenda in FILE, a CSV table of segments, in place of the one loaded, ready at its first segment; a file that does not read is refused with a line for each fault and changes nothing.</source>
        <extracomment>FILE names the option&apos;s value: keep it.</extracomment>
        <translation>Carga la agenda de FILE, una tabla CSV de segmentos, en lugar de la cargada, preparada en su primer segmento; un archivo que no se puede leer se rechaza con una línea por cada error y no cambia nada.</translation>
    </message>
    <message>
        <source>Make the agenda&apos;s segment N ready, 1 for the first.</source>
        <extracomment>N names the option&apos;s value: keep it.</extracomment>
        <translation>Prepara el segmento N de la agenda, 1 para el primero.</translation>
    </message>
    <message>
        <source>Print the report of the running timer&apos;s agenda as CSV, a row for each run of a segment, planned against actual; exit code 1 when no agenda is loaded. Starts none.</source>
        <translation>Imprime en CSV el informe de la agenda del temporizador en marcha, una fila por cada ejecución de un segmento, lo previsto frente a lo real; código de salida 1 si no hay ninguna agenda cargada. No inicia ningún temporizador.</translation>
    </message>
    <message>
        <source>Print the state and remaining time of the running timer, as in &quot;running 0:12:34&quot;, or past zero the time over, as in &quot;overtime 0:01:23&quot; or &quot;paused +0:01:23&quot;, then, in the caution, warning or overtime stage, a line such as &quot;stage warning&quot;, and while an agenda is loaded a line such as &quot;segment 2/5 Questions&quot;; starts none.</source>
        <extracomment>The lines in quotes are what --status prints, the same in every language: keep them as they are.</extracomment>
        <translation>Imprime el estado y el tiempo restante del temporizador en marcha, como en &quot;running 0:12:34&quot;, o, pasado el cero, el tiempo excedido, como en &quot;overtime 0:01:23&quot; o &quot;paused +0:01:23&quot;; después, en la etapa de precaución, advertencia o tiempo extra, una línea como &quot;stage warning&quot;, y mientras haya una agenda cargada, una línea como &quot;segment 2/5 Questions&quot;; no inicia ningún temporizador.</translation>
    </message>
    <message>
        <source>Serve the running timer&apos;s page, on PORT when given as --web=PORT (8765 unless Timer.ini names another), to this computer only; prints the address and the control token, the control link ready to open, and the message link, which may only show and hide messages.</source>
        <extracomment>PORT names the option&apos;s value, --web=PORT is the option, and Timer.ini the settings file: keep them.</extracomment>
        <translation>Sirve la página del temporizador en marcha, en PORT si se indica como --web=PORT (8765 salvo que Timer.ini indique otro), solo para este equipo; imprime la dirección y el token de control, el enlace de control listo para abrir y el enlace de mensajes, que solo puede mostrar y ocultar mensajes.</translation>
    </message>
    <message>
        <source>As --web, listening on every network interface, so a phone or another computer can open the page.</source>
        <extracomment>--web is the option: keep it.</extracomment>
        <translation>Como --web, pero escuchando en todas las interfaces de red, para que un teléfono u otro equipo pueda abrir la página.</translation>
    </message>
    <message>
        <source>Set the countdown to this time and start it: 5 (minutes), 5:30, 1:05:30, 90s, 10m, &quot;5 min&quot;, 1h30m, 1h30, 1.5h or &quot;1 hour 5 minutes 30 seconds&quot;; 0:00:01 to 23:59:59.</source>
        <extracomment>The times are what the program reads: keep them as they are.</extracomment>
        <translation>Fija la cuenta atrás en este tiempo y la inicia: 5 (minutos), 5:30, 1:05:30, 90s, 10m, &quot;5 min&quot;, 1h30m, 1h30, 1.5h o &quot;1 hour 5 minutes 30 seconds&quot;; de 0:00:01 a 23:59:59.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <extracomment>%1 is the option given, in quotes.</extracomment>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>the agenda file&apos;s name is empty</source>
        <translation>el nombre del archivo de agenda está vacío</translation>
    </message>
    <message>
        <source>segment %1 is not a segment&apos;s number; give 1 for the first</source>
        <translation>el segmento %1 no es un número de segmento; indique 1 para el primero</translation>
    </message>
    <message>
        <source>web port %1 is not a port; give a number from 1 to 65535</source>
        <translation>el puerto web %1 no es un puerto; indique un número de 1 a 65535</translation>
    </message>
    <message>
        <source>cannot show %1: %2</source>
        <extracomment>%1 is the message given, in quotes; %2 why it cannot be shown.</extracomment>
        <translation>no se puede mostrar %1: %2</translation>
    </message>
    <message>
        <source>%1 goes with a message: %2</source>
        <extracomment>%1 is an option, %2 the options to give: they stay as they are.</extracomment>
        <translation>%1 requiere un mensaje: %2</translation>
    </message>
    <message>
        <source>two times given (%1 and %2); give at most one</source>
        <translation>se han indicado dos tiempos (%1 y %2); indique uno como máximo</translation>
    </message>
    <message>
        <source>a time and %1 given; give one of them</source>
        <extracomment>%1 is the option, which stays as it is.</extracomment>
        <translation>se han indicado un tiempo y %1; indique solo uno de los dos</translation>
    </message>
    <message>
        <source>the running timer did not take %1: %2</source>
        <extracomment>%1 is the name of the call on the session bus, which stays as it is; %2 the timer&apos;s answer.</extracomment>
        <translation>el temporizador en marcha no aceptó %1: %2</translation>
    </message>
    <message>
        <source>the running timer did not say how it stands</source>
        <translation>el temporizador en marcha no informó de su estado</translation>
    </message>
    <message>
        <source>stock message %1 is empty; set it in %2&apos;s %3</source>
        <extracomment>%1 is the message&apos;s number; %2 the settings file and %3 its section, which stay as they are.</extracomment>
        <translation>el mensaje predefinido %1 está vacío; defínalo en %3 de %2</translation>
    </message>
    <message>
        <source>stock message %1 cannot be shown: %2</source>
        <translation>el mensaje predefinido %1 no se puede mostrar: %2</translation>
    </message>
    <message>
        <source>a timer already runs in this program&apos;s folder but cannot be reached</source>
        <translation>ya hay un temporizador en marcha en la carpeta de este programa, pero no se puede contactar con él</translation>
    </message>
    <message>
        <source>no timer is running in this program&apos;s folder</source>
        <translation>no hay ningún temporizador en marcha en la carpeta de este programa</translation>
    </message>
    <message>
        <source>no running timer could be reached (no session bus)</source>
        <translation>no se pudo contactar con ningún temporizador en marcha (no hay bus de sesión)</translation>
    </message>
    <message>
        <source>%1; starting one here</source>
        <extracomment>%1 says that no running timer could be reached.</extracomment>
        <translation>%1; se inicia uno aquí</translation>
    </message>
    <message>
        <source>%1 must lie between 0:00:01 and 23:59:59</source>
        <translation>%1 debe estar entre 0:00:01 y 23:59:59</translation>
    </message>
    <message>
        <source>the time is empty</source>
        <translation>el tiempo está vacío</translation>
    </message>
    <message>
        <source>%1 is negative</source>
        <translation>%1 es negativo</translation>
    </message>
    <message>
        <source>%1 is not a whole number of seconds</source>
        <translation>%1 no es un número entero de segundos</translation>
    </message>
    <message>
        <source>%1 is not a time</source>
        <extracomment>%1 names the text given: time &quot;5:75x&quot;, or an agenda file&apos;s column and cell, as in: duration &quot;5:75x&quot;</extracomment>
        <translation>%1 no es un tiempo válido</translation>
    </message>
    <message>
        <source>%1; write 5, 5:30, 1:05:30, 90s, 10m or 1h30m</source>
        <extracomment>%1 is a fault, as in: time &quot;5:75x&quot; is not a time. The forms are what the program reads: keep them as they are.</extracomment>
        <translation>%1; escriba 5, 5:30, 1:05:30, 90s, 10m o 1h30m</translation>
    </message>
    <message>
        <source>time %1</source>
        <extracomment>%1 is the time given, in quotes, as in: time &quot;5:75&quot; has seconds beyond 59</extracomment>
        <translation>el tiempo %1</translation>
    </message>
    <message>
        <source>cannot add %1: %2</source>
        <translation>no se puede sumar %1: %2</translation>
    </message>
</context>
<context>
    <name>Forms</name>
    <message>
        <source>%1 - ActiveX Control<byte value="xd"/>
Written for %2 by its developers<byte value="xd"/>
Copyright (c) the %2 developers</source>
        <extracomment>A control&apos;s about box: %1 is the control&apos;s name, %2 the program&apos;s.</extracomment>
        <translation>%1 - Control ActiveX<byte value="xd"/>
Escrito para %2 por sus desarrolladores<byte value="xd"/>
Copyright (c) los desarrolladores de %2</translation>
    </message>
    <message>
        <source>%1 has no %2</source>
        <extracomment>A module without its entry: %1 is the library&apos;s path, %2 the entry&apos;s name.</extracomment>
        <translation>%1 no tiene %2</translation>
    </message>
    <message>
        <source>no %1 beside the program</source>
        <extracomment>A module not found: %1 is the library&apos;s file name.</extracomment>
        <translation>no hay ningún %1 junto al programa</translation>
    </message>
    <message>
        <source>cannot show the timer: no X server answers and no Wayland session runs</source>
        <translation>no se puede mostrar el temporizador: no responde ningún servidor X y no hay ninguna sesión de Wayland en marcha</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>cannot count to %1: it is now or less than a second ahead</source>
        <extracomment>the time of day asked for, as 14:30:00</extracomment>
        <translation>no se puede contar hasta las %1: es ahora o falta menos de un segundo</translation>
    </message>
    <message>
        <source>cannot count to %1: it is more than 23:59:59 ahead</source>
        <extracomment>the time of day asked for, as 14:30:00</extracomment>
        <translation>no se puede contar hasta las %1: faltan más de 23:59:59</translation>
    </message>
    <message>
        <source>right-click to show console</source>
        <translation>clic derecho para mostrar la consola</translation>
    </message>
    <message>
        <source>+%1 over</source>
        <extracomment>the agenda runs later than planned by this time</extracomment>
        <translation>+%1 de retraso</translation>
    </message>
    <message>
        <source>%1 under</source>
        <extracomment>the agenda runs earlier than planned by this time</extracomment>
        <translation>%1 de adelanto</translation>
    </message>
    <message>
        <source>on time</source>
        <extracomment>the agenda runs as planned</extracomment>
        <translation>en hora</translation>
    </message>
    <message>
        <source>Segment</source>
        <extracomment>the name a screen reader gives the line with the agenda&apos;s segment now running</extracomment>
        <translation>Segmento</translation>
    </message>
    <message>
        <source>Next segment</source>
        <extracomment>the name a screen reader gives the line with the segment after it</extracomment>
        <translation>Siguiente segmento</translation>
    </message>
    <message>
        <source>Over or under</source>
        <extracomment>the name a screen reader gives the line with how far the agenda runs ahead or behind</extracomment>
        <translation>Retraso o adelanto</translation>
    </message>
    <message>
        <source>Next: %1 %2</source>
        <extracomment>the next segment&apos;s title, then how long it is planned to run</extracomment>
        <translation>Siguiente: %1 %2</translation>
    </message>
    <message>
        <source>%1 (%2 of %3) — next: %4</source>
        <extracomment>the segment&apos;s title, its number, how many there are, and the next one&apos;s title</extracomment>
        <translation>%1 (%2 de %3) — siguiente: %4</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <extracomment>the segment&apos;s title, its number and how many there are</extracomment>
        <translation>%1 (%2 de %3)</translation>
    </message>
    <message>
        <source>TIME&apos;S UP!</source>
        <extracomment>the title of the box that pops up as the countdown reaches zero</extracomment>
        <translation>¡SE ACABÓ EL TIEMPO!</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>the strip&apos;s button that ends the program</extracomment>
        <translation>SALIR</translation>
    </message>
    <message>
        <source>GO!</source>
        <extracomment>the strip&apos;s button that starts the countdown</extracomment>
        <translation>¡YA!</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <extracomment>the strip&apos;s button that pauses the countdown</extracomment>
        <translation>PAUSA</translation>
    </message>
    <message>
        <source>RESET</source>
        <extracomment>the strip&apos;s button that sets the countdown back to its start time</extracomment>
        <translation>REINIC.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Siempre encima</translation>
    </message>
    <message>
        <source>Full Screen mode</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Sticky</source>
        <extracomment>the strip snaps to the screen&apos;s edges as it is dragged near them</extracomment>
        <translation>Ajustar a los bordes</translation>
    </message>
    <message>
        <source>Shhhhh!</source>
        <extracomment>turns the cues off: no sound at all</extracomment>
        <translation>¡Chsss!</translation>
    </message>
    <message>
        <source>Count past zero</source>
        <extracomment>at zero the countdown goes on counting the time over</extracomment>
        <translation>Seguir contando tras el cero</translation>
    </message>
    <message>
        <source>Signals</source>
        <extracomment>a submenu: the caution stage and the flash at zero</extracomment>
        <translation>Señales</translation>
    </message>
    <message>
        <source>No flash</source>
        <translation>Sin parpadeo</translation>
    </message>
    <message>
        <source>Flash at zero</source>
        <extracomment>the time flashes as the countdown reaches zero</extracomment>
        <translation>Parpadear al llegar a cero</translation>
    </message>
    <message>
        <source>Flash over time</source>
        <extracomment>the time flashes while it counts past zero</extracomment>
        <translation>Parpadear en tiempo extra</translation>
    </message>
    <message>
        <source>Strip size</source>
        <translation>Tamaño de la barra</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>a size of the strip, in per cent of its own</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Panel de control</translation>
    </message>
    <message>
        <source>Count to a time of day…</source>
        <translation>Contar hasta una hora…</translation>
    </message>
    <message>
        <source>Agenda</source>
        <extracomment>the list of segments run one after another: a submenu, and its messages&apos; title</extracomment>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Open…</source>
        <extracomment>opens an agenda file</extracomment>
        <translation>Abrir…</translation>
    </message>
    <message>
        <source>Edit…</source>
        <extracomment>edits the agenda as a table</extracomment>
        <translation>Editar…</translation>
    </message>
    <message>
        <source>Close agenda</source>
        <translation>Cerrar agenda</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>goes on to the agenda&apos;s next segment</extracomment>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>goes back to the agenda&apos;s previous segment</extracomment>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Save report</source>
        <extracomment>saves the agenda&apos;s planned against actual times</extracomment>
        <translation>Guardar informe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Open agenda</source>
        <translation>Abrir agenda</translation>
    </message>
    <message>
        <source>Agenda (*.csv);;All files (*)</source>
        <translation>Agenda (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Caution at %1</source>
        <extracomment>the caution stage, which comes at this time left; the time is as 5:00 or 1:30:00</extracomment>
        <translation>Precaución al quedar %1</translation>
    </message>
    <message>
        <source>The report was written to %1</source>
        <translation>El informe se guardó en %1</translation>
    </message>
    <message>
        <source>The report was not written: %1</source>
        <translation>No se guardó el informe: %1</translation>
    </message>
    <message>
        <source>caution</source>
        <extracomment>the countdown&apos;s stage as a screen reader tells it: the caution time has come</extracomment>
        <translation>precaución</translation>
    </message>
    <message>
        <source>warning</source>
        <extracomment>the countdown&apos;s stage as a screen reader tells it: the warning time has come</extracomment>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>overtime</source>
        <extracomment>the countdown&apos;s stage as a screen reader tells it: counting past zero</extracomment>
        <translation>tiempo extra</translation>
    </message>
    <message>
        <source>the message is empty</source>
        <translation>el mensaje está vacío</translation>
    </message>
    <message>
        <source>the message has %1 characters; at most %2 are shown</source>
        <extracomment>%1 is always more than %2, the most a message may have</extracomment>
        <translation>el mensaje tiene %1 caracteres; se muestran %2 como máximo</translation>
    </message>
    <message>
        <source>the message must be one line, without control characters</source>
        <translation>el mensaje debe ser una sola línea, sin caracteres de control</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>en</source>
        <extracomment>The page&apos;s language as HTML names it (de, pt-BR): the code of this translation.</extracomment>
        <translation>es</translation>
    </message>
    <message>
        <source>Segment</source>
        <extracomment>Header of the agenda&apos;s table: the segment&apos;s title.</extracomment>
        <translation>Segmento</translation>
    </message>
    <message>
        <source>Planned</source>
        <extracomment>Header of the agenda&apos;s table: the time the segment was given.</extracomment>
        <translation>Previsto</translation>
    </message>
    <message>
        <source>Actual</source>
        <extracomment>Header of the agenda&apos;s table: the time each run took, and from when to when.</extracomment>
        <translation>Real</translation>
    </message>
    <message>
        <source>Over/under</source>
        <extracomment>Header of the agenda&apos;s table: how far each run went over (+) or under (-) its time.</extracomment>
        <translation>Desfase</translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>Header of the agenda&apos;s table: the segment&apos;s note.</extracomment>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Message to the speaker</source>
        <translation>Mensaje al ponente</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Button: sends the message typed beside it to the speaker&apos;s screen.</extracomment>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>flash</source>
        <extracomment>Check box: the message flashes as it appears.</extracomment>
        <translation>parpadear</translation>
    </message>
    <message>
        <source>take the message away</source>
        <translation>quitar el mensaje</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>Button: takes the message off the speaker&apos;s screen.</extracomment>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>Button: makes the agenda&apos;s previous segment ready.</extracomment>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button: makes the agenda&apos;s next segment ready.</extracomment>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Segment to make ready</source>
        <translation>Segmento que preparar</translation>
    </message>
    <message>
        <source>make this segment ready</source>
        <translation>preparar este segmento</translation>
    </message>
    <message>
        <source>Make ready</source>
        <extracomment>Button: makes the segment chosen beside it ready to run.</extracomment>
        <translation>Preparar</translation>
    </message>
    <message>
        <source>GO!</source>
        <extracomment>Button: starts the countdown.</extracomment>
        <translation>¡YA!</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <extracomment>Button: pauses the countdown.</extracomment>
        <translation>PAUSA</translation>
    </message>
    <message>
        <source>RESET</source>
        <extracomment>Button: sets the countdown back to its set time.</extracomment>
        <translation>REINICIAR</translation>
    </message>
    <message>
        <source>one minute less</source>
        <translation>un minuto menos</translation>
    </message>
    <message>
        <source>one minute more</source>
        <translation>un minuto más</translation>
    </message>
    <message>
        <source>Time of day to count to</source>
        <translation>Hora hasta la que contar</translation>
    </message>
    <message>
        <source>count down to this time of day</source>
        <translation>contar hasta esta hora</translation>
    </message>
    <message>
        <source>Count to</source>
        <extracomment>Button: counts down to the time of day given beside it.</extracomment>
        <translation>Contar hasta</translation>
    </message>
    <message>
        <source>until {time}</source>
        <extracomment>Under the time: the time of day the countdown ends at. Keep {time}.</extracomment>
        <translation>hasta las {time}</translation>
    </message>
    <message>
        <source>dismissed {time}</source>
        <extracomment>Under the message: when the speaker dismissed it. Keep {time}.</extracomment>
        <translation>descartado a las {time}</translation>
    </message>
    <message>
        <source>{n} of {count}: {title}</source>
        <extracomment>The agenda&apos;s current segment: its number, how many there are, its title. Keep the names in braces.</extracomment>
        <translation>{n} de {count}: {title}</translation>
    </message>
    <message>
        <source>over/under {time}</source>
        <extracomment>How far the agenda runs over (+) or under (-) its plan so far. Keep {time}.</extracomment>
        <translation>desfase {time}</translation>
    </message>
    <message>
        <source>No live connection to the timer (too many viewers, or it stopped); trying again.</source>
        <translation>Sin conexión en directo con el temporizador (demasiados espectadores, o se ha detenido); reintentando.</translation>
    </message>
    <message>
        <source>Connection to the timer lost; trying again.</source>
        <translation>Se ha perdido la conexión con el temporizador; reintentando.</translation>
    </message>
    <message>
        <source>The timer could not be reached.</source>
        <translation>No se ha podido contactar con el temporizador.</translation>
    </message>
    <message>
        <source>The message token of this link is not this timer&apos;s, so this page only shows the time.</source>
        <translation>El token de mensajes de este enlace no es el de este temporizador, así que esta página solo muestra el tiempo.</translation>
    </message>
    <message>
        <source>The control token of this link is not this timer&apos;s, so this page only shows the time.</source>
        <translation>El token de control de este enlace no es el de este temporizador, así que esta página solo muestra el tiempo.</translation>
    </message>
</context>
<context>
    <name>Prefs</name>
    <message>
        <source> Timer Console</source>
        <extracomment>The console&apos;s window title; keep the blank before it.</extracomment>
        <translation> Consola del temporizador</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>message displayed when timer is paused</source>
        <translation>mensaje que se muestra con el temporizador en pausa</translation>
    </message>
    <message>
        <source>minutes left when warning is sounded</source>
        <translation>minutos restantes al sonar la advertencia</translation>
    </message>
    <message>
        <source>seconds left when warning is sounded</source>
        <translation>segundos restantes al sonar la advertencia</translation>
    </message>
    <message>
        <source>hours left when warning is sounded</source>
        <translation>horas restantes al sonar la advertencia</translation>
    </message>
    <message>
        <source>Sound Warning At</source>
        <extracomment>&quot;Sound&quot; as a verb: the check box standing as the warning frame&apos;s caption; the three time fields follow.</extracomment>
        <translation>Avisar al quedar</translation>
    </message>
    <message>
        <source>sound warning at specified time</source>
        <translation>hacer sonar la advertencia en el tiempo indicado</translation>
    </message>
    <message>
        <source>standard message displayed when timer reaches zero</source>
        <translation>mensaje estándar que se muestra cuando el temporizador llega a cero</translation>
    </message>
    <message>
        <source>by %1</source>
        <extracomment>The credit under the program&apos;s name on the console&apos;s banner; %1 is the maker&apos;s name.</extracomment>
        <translation>por %1</translation>
    </message>
    <message>
        <source>Countdown From </source>
        <extracomment>The frame around the set time&apos;s three fields; keep the blank after it.</extracomment>
        <translation>Cuenta atrás desde </translation>
    </message>
    <message>
        <source>set seconds</source>
        <translation>fijar los segundos</translation>
    </message>
    <message>
        <source>set minutes</source>
        <translation>fijar los minutos</translation>
    </message>
    <message>
        <source>set hours</source>
        <translation>fijar las horas</translation>
    </message>
    <message>
        <source>custom popup message</source>
        <translation>mensaje emergente personalizado</translation>
    </message>
    <message>
        <source>Popup message at times-up:</source>
        <translation>Mensaje emergente al final:</translation>
    </message>
    <message>
        <source>popup a message after time has elapsed</source>
        <translation>mostrar un mensaje emergente cuando se acabe el tiempo</translation>
    </message>
    <message>
        <source>Pause message:</source>
        <translation>Mensaje de pausa:</translation>
    </message>
    <message>
        <source>Time&apos;s up message:</source>
        <translation>Mensaje de fin:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A time field&apos;s accessible name: %1 is its frame&apos;s caption, %2 the caption beside it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Visit My Website</source>
        <extracomment>A link on the console&apos;s banner that opens the program&apos;s website.</extracomment>
        <translation>Visite mi web</translation>
    </message>
    <message>
        <source>E-mail Me</source>
        <extracomment>A link on the console&apos;s banner that writes an e-mail to the program&apos;s developers.</extracomment>
        <translation>Escríbame</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>TIME&apos;S UP!</source>
        <translation>¡TIEMPO!</translation>
    </message>
    <message>
        <source>PAUSED</source>
        <translation>EN PAUSA</translation>
    </message>
    <message>
        <source>Your time has expired!</source>
        <translation>¡Se ha acabado su tiempo!</translation>
    </message>
    <message>
        <source>Wrap up, please</source>
        <translation>Vaya terminando, por favor</translation>
    </message>
    <message>
        <source>Five minutes left</source>
        <translation>Quedan cinco minutos</translation>
    </message>
    <message>
        <source>Time for questions</source>
        <translation>Turno de preguntas</translation>
    </message>
    <message>
        <source>Please speak up</source>
        <translation>Hable más alto, por favor</translation>
    </message>
    <message>
        <source>Please slow down</source>
        <translation>Hable más despacio, por favor</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>too many connections; try again later</source>
        <translation>demasiadas conexiones; inténtelo de nuevo más tarde</translation>
    </message>
    <message>
        <source>too many connections from one address; try again later</source>
        <translation>demasiadas conexiones desde una misma dirección; inténtelo de nuevo más tarde</translation>
    </message>
    <message>
        <source>no such page</source>
        <translation>la página no existe</translation>
    </message>
    <message>
        <source>no protocol upgrades here</source>
        <translation>aquí no se admiten cambios de protocolo</translation>
    </message>
    <message>
        <source>this server answers only to its own loopback address</source>
        <translation>este servidor solo responde a su propia dirección de bucle local</translation>
    </message>
    <message>
        <source>this server answers only to this machine&apos;s own names and addresses</source>
        <translation>este servidor solo responde a los nombres y direcciones propios de este equipo</translation>
    </message>
    <message>
        <source>method not allowed here</source>
        <translation>método no permitido aquí</translation>
    </message>
    <message>
        <source>requests from other sites are refused</source>
        <translation>se rechazan las peticiones de otros sitios</translation>
    </message>
    <message>
        <source>the message token only shows and hides messages</source>
        <translation>el token de mensajes solo muestra y oculta mensajes</translation>
    </message>
    <message>
        <source>the control token is missing or wrong</source>
        <translation>falta el token de control o es incorrecto</translation>
    </message>
    <message>
        <source>the control or message token is missing or wrong</source>
        <translation>falta el token de control o de mensajes, o es incorrecto</translation>
    </message>
    <message>
        <source>give the seconds to add as /add?seconds=N, a whole number</source>
        <extracomment>Keep /add?seconds=N as it is.</extracomment>
        <translation>indique los segundos que sumar como /add?seconds=N, un número entero</translation>
    </message>
    <message>
        <source>give the time of day to count to as /until?time=HH:MM</source>
        <extracomment>Keep /until?time=HH:MM as it is.</extracomment>
        <translation>indique la hora hasta la que contar como /until?time=HH:MM</translation>
    </message>
    <message>
        <source>give the segment to make ready as /segment?n=N, from 1</source>
        <extracomment>Keep /segment?n=N as it is.</extracomment>
        <translation>indique el segmento que preparar como /segment?n=N, desde 1</translation>
    </message>
    <message>
        <source>give /message?flash=1 to flash the message, or no query</source>
        <extracomment>Keep /message?flash=1 as it is.</extracomment>
        <translation>indique /message?flash=1 para que el mensaje parpadee, o ninguna consulta</translation>
    </message>
    <message>
        <source>send the message as Content-Type: text/plain; charset=utf-8</source>
        <extracomment>Keep Content-Type: text/plain; charset=utf-8 as it is.</extracomment>
        <translation>envíe el mensaje como Content-Type: text/plain; charset=utf-8</translation>
    </message>
    <message>
        <source>cannot serve the page: %1</source>
        <extracomment>%1 why the program&apos;s web module cannot be opened.</extracomment>
        <translation>no se puede servir la página: %1</translation>
    </message>
    <message>
        <source>%1; the timer runs without it</source>
        <extracomment>After the program&apos;s name at start: %1 why the page cannot be served.</extracomment>
        <translation>%1; el temporizador funciona sin ella</translation>
    </message>
    <message>
        <source>no agenda is loaded</source>
        <translation>no hay ninguna agenda cargada</translation>
    </message>
    <message>
        <source>every interface</source>
        <extracomment>Where the page is served, in place of an address: on all of the machine&apos;s networks.</extracomment>
        <translation>todas las interfaces</translation>
    </message>
    <message>
        <source>cannot serve the page on %1 port %2: %3</source>
        <extracomment>%1 the address or &quot;every interface&quot;, %2 the port, %3 the system&apos;s reason.</extracomment>
        <translation>no se puede servir la página en %1, puerto %2: %3</translation>
    </message>
    <message>
        <source>; it is still served on %1 port %2</source>
        <extracomment>Follows the reason a port was not had: %1 the address or &quot;every interface&quot;, %2 the port.</extracomment>
        <translation>; se sigue sirviendo en %1, puerto %2</translation>
    </message>
    <message>
        <source>too many messages at once on one connection; wait a moment</source>
        <translation>demasiados mensajes a la vez en una misma conexión; espere un momento</translation>
    </message>
</context>
<context>
    <name>countdown::AgendaEditor</name>
    <message>
        <source>%1 of segment %2</source>
        <extracomment>a cell being typed in: its column&apos;s name, then its row&apos;s number</extracomment>
        <translation>%1 del segmento %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>what a button does, then its key</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>No se ha guardado: %1</translation>
    </message>
    <message>
        <source>New agenda</source>
        <translation>Nueva agenda</translation>
    </message>
    <message>
        <source>Agenda %1</source>
        <translation>Agenda %1</translation>
    </message>
    <message>
        <source>A row for each segment, run one after another from the top.</source>
        <translation>Una fila por segmento; se ejecutan uno tras otro desde arriba.</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Segmentos</translation>
    </message>
    <message>
        <source>Type to edit a cell. Insert adds a row, Delete removes one, Alt+Up and Alt+Down move it.</source>
        <translation>Escriba para editar una celda. Insertar añade una fila, Suprimir quita una, Alt+Arriba y Alt+Abajo la mueven.</translation>
    </message>
    <message>
        <source>Table corner</source>
        <translation>Esquina de la tabla</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>Add segment</source>
        <translation>Añadir segmento</translation>
    </message>
    <message>
        <source>Add a segment below the selected one</source>
        <translation>Añade un segmento debajo del seleccionado</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Remove segment</source>
        <translation>Quitar segmento</translation>
    </message>
    <message>
        <source>Remove the selected segment</source>
        <translation>Quita el segmento seleccionado</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>S&amp;ubir</translation>
    </message>
    <message>
        <source>Move segment up</source>
        <translation>Subir segmento</translation>
    </message>
    <message>
        <source>Move the selected segment up</source>
        <translation>Sube el segmento seleccionado</translation>
    </message>
    <message>
        <source>Move &amp;down</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>Move segment down</source>
        <translation>Bajar segmento</translation>
    </message>
    <message>
        <source>Move the selected segment down</source>
        <translation>Baja el segmento seleccionado</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save the agenda and run it as it now is</source>
        <translation>Guarda la agenda y la ejecuta tal como está ahora</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Guardar &amp;como…</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Save the agenda to another file and run it</source>
        <translation>Guarda la agenda en otro archivo y la ejecuta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Cierra sin guardar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Save agenda as</source>
        <translation>Guardar agenda como</translation>
    </message>
    <message>
        <source>Agenda (*.csv)</source>
        <translation>Agenda (*.csv)</translation>
    </message>
    <message>
        <source>No segments yet: Insert adds one.</source>
        <extracomment>Insert is the key</extracomment>
        <translation>Aún no hay segmentos: Insertar añade uno.</translation>
    </message>
</context>
<context>
    <name>countdown::AgendaTable</name>
    <message>
        <source>Duration or end</source>
        <extracomment>a column: how long a segment runs, or the time of day it ends</extracomment>
        <translation>Duración o fin</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>a column: the time left at which the warning comes</extracomment>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Caution</source>
        <extracomment>a column: the time left at which the caution comes</extracomment>
        <translation>Precaución</translation>
    </message>
    <message>
        <source>Then</source>
        <extracomment>a column: what happens at zero, wait for GO or go on to the next segment</extracomment>
        <translation>Después</translation>
    </message>
    <message>
        <source>Message</source>
        <extracomment>a column: the message shown to the speaker as the segment starts</extracomment>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>How long the segment runs (5, 5:30, 1:05:30, 90s, 10m, 1h30m), or the time of day it runs to (until 14:30).</source>
        <extracomment>the forms the agenda file reads (90s, 10m, 1h30m, until) stay as they are</extracomment>
        <translation>Cuánto dura el segmento (5, 5:30, 1:05:30, 90s, 10m, 1h30m), o la hora del día hasta la que dura (until 14:30).</translation>
    </message>
    <message>
        <source>When the warning comes; empty: the settings&apos; time.</source>
        <translation>Cuándo llega la advertencia; vacío: el tiempo de la configuración.</translation>
    </message>
    <message>
        <source>When the caution comes; empty: the settings&apos; time.</source>
        <translation>Cuándo llega la precaución; vacío: el tiempo de la configuración.</translation>
    </message>
    <message>
        <source>At zero: wait for GO, or go on to the next segment at once.</source>
        <extracomment>GO is the strip&apos;s button; the words the agenda file reads are wait and go</extracomment>
        <translation>Al llegar a cero: esperar a ¡YA! (wait) o pasar en el acto al siguiente segmento (go).</translation>
    </message>
    <message>
        <source>Shown to the speaker as the segment starts: one line, at most 120 characters.</source>
        <translation>Se muestra al ponente cuando empieza el segmento: una línea, de 120 caracteres como máximo.</translation>
    </message>
    <message>
        <source>A note for the page&apos;s rundown.</source>
        <extracomment>the rundown is the agenda as the web page shows it</extracomment>
        <translation>Una nota para la agenda de la página web.</translation>
    </message>
    <message>
        <source>The segment&apos;s name.</source>
        <translation>El nombre del segmento.</translation>
    </message>
    <message>
        <source>row %1, %2: %3</source>
        <extracomment>the row&apos;s number, the column&apos;s name in lower case, then what is wrong with the cell</extracomment>
        <translation>fila %1, %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a cell as a screen reader reads it: its column&apos;s name, then its text</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>a cell with no text, as a screen reader reads it</extracomment>
        <translation>vacío</translation>
    </message>
    <message>
        <source>Segment %1</source>
        <extracomment>a row&apos;s header as a screen reader reads it</extracomment>
        <translation>Segmento %1</translation>
    </message>
</context>
<context>
    <name>countdown::CountToDialog</name>
    <message>
        <source>Count to a time of day</source>
        <translation>Contar hasta una hora</translation>
    </message>
    <message>
        <source>The countdown starts at once and ends the next time the clock shows this time: today if it is still ahead, otherwise tomorrow.</source>
        <translation>La cuenta atrás empieza en el acto y termina la próxima vez que el reloj marque esta hora: hoy si aún no ha llegado; si no, mañana.</translation>
    </message>
    <message>
        <source>Time of day</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>The hours and minutes the clock shows.</source>
        <translation>Las horas y los minutos que marca el reloj.</translation>
    </message>
    <message>
        <source>&amp;Time of day:</source>
        <translation>&amp;Hora:</translation>
    </message>
</context>
<context>
    <name>countdown::MessageLine</name>
    <message>
        <source>Message to the speaker</source>
        <translation>Mensaje al ponente</translation>
    </message>
    <message>
        <source>click to dismiss</source>
        <translation>haga clic para descartarlo</translation>
    </message>
</context>
<context>
    <name>gxLabel</name>
    <message>
        <source>Unable to load &apos;%1&apos; : %2 (Error %3)</source>
        <extracomment>A link that cannot be opened: %1 is its address, %2 the reason, %3 the error&apos;s number.</extracomment>
        <translation>No se puede cargar &apos;%1&apos;: %2 (error %3)</translation>
    </message>
</context>
</TS>
