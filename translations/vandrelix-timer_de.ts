<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Agenda</name>
    <message>
        <source>no agenda is loaded</source>
        <translation>keine Agenda geladen</translation>
    </message>
    <message>
        <source>cannot write the report %1: %2</source>
        <extracomment>%1 is the report&apos;s file, with its path; %2 why it cannot be written.</extracomment>
        <translation>der Bericht %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>an agenda has at least one segment</source>
        <translation>eine Agenda hat mindestens einen Abschnitt</translation>
    </message>
    <message>
        <source>an agenda has at most %1 segments</source>
        <translation>eine Agenda hat höchstens %1 Abschnitte</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <extracomment>%1 is the row&apos;s number; %2 why it is not a segment.</extracomment>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>%1: the file is larger than %2 KiB</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>%1: die Datei ist größer als %2 KiB</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>%1 is the column&apos;s name, which stays as it is; %2 the cell&apos;s text in quotes, as in: duration &quot;2O:00&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>no %1</source>
        <extracomment>%1 is the title column&apos;s name, which stays as it is: the row has no title.</extracomment>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>%1 is not %2 or %3</source>
        <extracomment>%1 names the column and its cell, as in: then &quot;later&quot;; %2 and %3 are the words the column takes, which stay as they are.</extracomment>
        <translation>%1 ist weder %2 noch %3</translation>
    </message>
    <message>
        <source>both %1 and %2 are filled</source>
        <extracomment>%1 and %2 are the columns&apos; names, which stay as they are.</extracomment>
        <translation>sowohl %1 als auch %2 sind ausgefüllt</translation>
    </message>
    <message>
        <source>neither %1 nor %2 is filled</source>
        <extracomment>%1 and %2 are the columns&apos; names, which stay as they are.</extracomment>
        <translation>weder %1 noch %2 ist ausgefüllt</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <extracomment>%1 is the column&apos;s name, which stays as it is.</extracomment>
        <translation>%1 ist leer</translation>
    </message>
    <message>
        <source>no header row</source>
        <translation>keine Kopfzeile</translation>
    </message>
    <message>
        <source>more than %1 segments</source>
        <translation>mehr als %1 Abschnitte</translation>
    </message>
    <message>
        <source>no segments below the header</source>
        <translation>keine Abschnitte unter der Kopfzeile</translation>
    </message>
    <message>
        <source>and %1 more fault</source>
        <extracomment>%1 is how many faults the lines above leave out.</extracomment>
        <translation>und %1 weiterer Fehler</translation>
    </message>
    <message>
        <source>and %1 more faults</source>
        <extracomment>%1 is how many faults the lines above leave out.</extracomment>
        <translation>und %1 weitere Fehler</translation>
    </message>
    <message>
        <source>unknown column %1</source>
        <extracomment>%1 is the column&apos;s name as the file has it, in quotes.</extracomment>
        <translation>unbekannte Spalte %1</translation>
    </message>
    <message>
        <source>column %1 is named twice</source>
        <extracomment>%1 is the column&apos;s name as the file has it, in quotes.</extracomment>
        <translation>Spalte %1 kommt zweimal vor</translation>
    </message>
    <message>
        <source>no %1 column</source>
        <extracomment>%1 is the column&apos;s name, which stays as it is.</extracomment>
        <translation>keine Spalte %1</translation>
    </message>
    <message>
        <source>no %1 or %2 column</source>
        <extracomment>%1 and %2 are the columns&apos; names, which stay as they are.</extracomment>
        <translation>keine Spalte %1 oder %2</translation>
    </message>
    <message>
        <source>%1 field where the header has %2</source>
        <extracomment>%1 is how many fields the row has, %2 how many the header has.</extracomment>
        <translation>%1 Feld, die Kopfzeile hat aber %2</translation>
    </message>
    <message>
        <source>%1 fields where the header has %2</source>
        <extracomment>%1 is how many fields the row has, %2 how many the header has.</extracomment>
        <translation>%1 Felder, die Kopfzeile hat aber %2</translation>
    </message>
    <message>
        <source>a value in column %1, which has no name</source>
        <extracomment>%1 is the column&apos;s number, from 1 at the left.</extracomment>
        <translation>ein Wert in Spalte %1, die keinen Namen hat</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>%1: Datei nicht gefunden</translation>
    </message>
    <message>
        <source>%1: not a file</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>%1: keine Datei</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <extracomment>%1 is the file&apos;s name; %2 why it cannot be read.</extracomment>
        <translation>%1: kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <extracomment>%1 is the file&apos;s name; %2 why it cannot be saved.</extracomment>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>a quote opened here is never closed</source>
        <translation>ein hier geöffnetes Anführungszeichen wird nie geschlossen</translation>
    </message>
    <message>
        <source>text after a closing quote</source>
        <translation>Text nach einem schließenden Anführungszeichen</translation>
    </message>
    <message>
        <source>the agenda has no segment %1: it has 1 to %2</source>
        <translation>die Agenda hat keinen Abschnitt %1: sie hat 1 bis %2</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>no sound back end: %1: no cue sounds</source>
        <extracomment>%1 says why the sound module cannot be opened.</extracomment>
        <translation>kein Audio-Backend: %1: keine Signaltöne</translation>
    </message>
    <message>
        <source>no sound device: no cue sounds</source>
        <translation>kein Audiogerät: keine Signaltöne</translation>
    </message>
    <message>
        <source>sound device: %1</source>
        <extracomment>%1 is the sound device&apos;s name, as the system gives it.</extracomment>
        <translation>Audiogerät: %1</translation>
    </message>
    <message>
        <source>cue %1 can be played</source>
        <extracomment>%1 is the cue&apos;s file, with its path.</extracomment>
        <translation>Signalton %1 kann abgespielt werden</translation>
    </message>
    <message>
        <source>cue %1 cannot be played: %2</source>
        <extracomment>%1 is the cue&apos;s file, with its path; %2 why it cannot be played.</extracomment>
        <translation>Signalton %1 kann nicht abgespielt werden: %2</translation>
    </message>
    <message>
        <source>the warning colour</source>
        <translation>die Warnfarbe</translation>
    </message>
    <message>
        <source>the size that fits the screen</source>
        <translation>die zum Bildschirm passende Größe</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A key&apos;s default when it is an empty text.</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a time: it reads as %5 (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default, %5 the time it reads as.</extracomment>
        <translation>%1: %2 &quot;%3&quot; ist keine Zeitangabe: wird als %5 gelesen (Standardwert: %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a truth (%5 or %6): the time in full screen keeps the weight its font had (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default; %5 and %6 the file&apos;s words for true and false.</extracomment>
        <translation>%1: %2 &quot;%3&quot; ist kein Wahrheitswert (%5 oder %6): die Zeit im Vollbild behält die Schriftstärke ihrer Schrift (Standardwert: %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a truth (%5 or %6): it reads as %6 (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default; %5 and %6 the file&apos;s words for true and false.</extracomment>
        <translation>%1: %2 &quot;%3&quot; ist kein Wahrheitswert (%5 oder %6): wird als %6 gelesen (Standardwert: %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a whole number: it reads as %5 (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default, %5 the number it reads as.</extracomment>
        <translation>%1: %2 &quot;%3&quot; ist keine ganze Zahl: wird als %5 gelesen (Standardwert: %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a number: the strip does not go to a stored place (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default.</extracomment>
        <translation>%1: %2 &quot;%3&quot; ist keine Zahl: der Streifen wird nicht an eine gespeicherte Position gesetzt (Standardwert: %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a number: that edge of the console is centred on the screen (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default.</extracomment>
        <translation>%1: %2 &quot;%3&quot; ist keine Zahl: diese Kante der Konsole wird auf dem Bildschirm zentriert (Standardwert: %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a number: full screen leaves the window&apos;s size as it was (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default.</extracomment>
        <translation>%1: %2 &quot;%3&quot; ist keine Zahl: das Vollbild lässt die Fenstergröße, wie sie war (Standardwert: %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a colour (%5): it keeps its default (%4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default, %5 the form a colour is written in.</extracomment>
        <translation>%1: %2 &quot;%3&quot; ist keine Farbe (%5): behält ihren Standardwert (%4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a choice (%5, %6 or %7): it reads as %4</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default; %5 to %7 the choices as the file writes them.</extracomment>
        <translation>%1: %2 &quot;%3&quot; ist keine der Möglichkeiten (%5, %6 oder %7): wird als %4 gelesen</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a choice of strip size (%5, %6, %7 or %8): it reads as %4</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default; %5 to %8 the sizes as the file writes them.</extracomment>
        <translation>%1: %2 &quot;%3&quot; ist keine der Streifengrößen (%5, %6, %7 oder %8): wird als %4 gelesen</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a number: the time in full screen keeps the size its font had (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default.</extracomment>
        <translation>%1: %2 &quot;%3&quot; ist keine Zahl: die Zeit im Vollbild behält die Größe ihrer Schrift (Standardwert: %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a port (%5 to %6): the page is served only when the command line asks for it (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default; %5 and %6 the lowest and the highest port.</extracomment>
        <translation>%1: %2 &quot;%3&quot; ist kein Port (%5 bis %6): die Seite wird nur bereitgestellt, wenn die Befehlszeile es verlangt (Standardwert: %4)</translation>
    </message>
    <message>
        <source>%1: the timer never reads this line: it is no section, key or comment</source>
        <extracomment>%1 is the file and the line&apos;s number, as in: Timer.ini:4</extracomment>
        <translation>%1: diese Zeile liest der Timer nie: sie ist weder Sektion noch Schlüssel noch Kommentar</translation>
    </message>
    <message>
        <source>%1: the timer never reads a section [%2]</source>
        <extracomment>%1 is the file and the line&apos;s number; %2 the section&apos;s name as the file has it.</extracomment>
        <translation>%1: eine Sektion [%2] liest der Timer nie</translation>
    </message>
    <message>
        <source>%1: the timer reads only the first [%2] (line %3), never this one</source>
        <extracomment>%1 is the file and the line&apos;s number; %2 the section&apos;s name; %3 the number of the line that holds the first.</extracomment>
        <translation>%1: der Timer liest nur die erste [%2] (Zeile %3), nie diese</translation>
    </message>
    <message>
        <source>%1: %2 stands before any section, so the timer never reads it</source>
        <extracomment>%1 is the file and the line&apos;s number; %2 the key&apos;s name as the file has it.</extracomment>
        <translation>%1: %2 steht vor jeder Sektion und wird daher vom Timer nie gelesen</translation>
    </message>
    <message>
        <source>%1: the timer never reads a key %2 in [%3]</source>
        <extracomment>%1 is the file and the line&apos;s number; %2 the key&apos;s name; %3 the section&apos;s.</extracomment>
        <translation>%1: einen Schlüssel %2 in [%3] liest der Timer nie</translation>
    </message>
    <message>
        <source>%1: the timer reads only the first %2 of [%3] (line %4), never this one</source>
        <extracomment>%1 is the file and the line&apos;s number; %2 the key&apos;s name; %3 the section&apos;s; %4 the number of the line that holds the first.</extracomment>
        <translation>%1: der Timer liest nur den ersten Schlüssel %2 in [%3] (Zeile %4), nie diesen</translation>
    </message>
    <message>
        <source>%1; the timer runs on its defaults and writes nothing there</source>
        <extracomment>%1 says why the timer may not use its settings folder.</extracomment>
        <translation>%1; der Timer läuft mit seinen Standardwerten und schreibt dort nichts</translation>
    </message>
    <message>
        <source>the settings folder %1 can be written</source>
        <translation>der Einstellungsordner %1 ist beschreibbar</translation>
    </message>
    <message>
        <source>the settings folder %1 cannot be written: changes are not saved</source>
        <translation>der Einstellungsordner %1 ist nicht beschreibbar: Änderungen werden nicht gespeichert</translation>
    </message>
    <message>
        <source>the settings folder %1 is made at the first change</source>
        <translation>der Einstellungsordner %1 wird bei der ersten Änderung angelegt</translation>
    </message>
    <message>
        <source>the settings folder %1 cannot be made: changes are not saved</source>
        <translation>der Einstellungsordner %1 kann nicht angelegt werden: Änderungen werden nicht gespeichert</translation>
    </message>
    <message>
        <source>%1 does not exist yet: every setting takes its default</source>
        <extracomment>%1 is the settings file, with its path.</extracomment>
        <translation>%1 existiert noch nicht: jede Einstellung hat ihren Standardwert</translation>
    </message>
    <message>
        <source>%1 cannot be read: every setting takes its default</source>
        <translation>%1 kann nicht gelesen werden: jede Einstellung hat ihren Standardwert</translation>
    </message>
    <message>
        <source>%1 cannot be written: changes are not saved</source>
        <translation>%1 kann nicht geschrieben werden: Änderungen werden nicht gespeichert</translation>
    </message>
    <message>
        <source>the settings folder %1 belongs to another user</source>
        <translation>der Einstellungsordner %1 gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>the settings folder %1 would be made in %2, which belongs to another user</source>
        <extracomment>%1 is the settings folder, %2 the nearest folder above it that exists.</extracomment>
        <translation>der Einstellungsordner %1 würde in %2 angelegt, das einem anderen Benutzer gehört</translation>
    </message>
    <message>
        <source>others may write the settings folder %1</source>
        <translation>andere dürfen in den Einstellungsordner %1 schreiben</translation>
    </message>
    <message>
        <source>the settings folder %1 would be made in %2, which others may write</source>
        <extracomment>%1 is the settings folder, %2 the nearest folder above it that exists.</extracomment>
        <translation>der Einstellungsordner %1 würde in %2 angelegt, in das andere schreiben dürfen</translation>
    </message>
    <message>
        <source>not a whole RIFF/WAVE file with sound data</source>
        <extracomment>RIFF/WAVE names the file&apos;s format: keep it.</extracomment>
        <translation>keine vollständige RIFF/WAVE-Datei mit Audiodaten</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>format tag %1, %2 bits, %3 channel(s), %4 Hz, %5 bytes of sound; the player sounds PCM (tag 1) of 8 or 16 bits in one or two channels</source>
        <extracomment>What the file holds against what the player sounds; RIFF/WAVE, PCM and Hz stay as they are.</extracomment>
        <translation>Format-Tag %1, %2 Bit, %3 Kanal/Kanäle, %4 Hz, %5 Byte Audiodaten; der Player spielt PCM (Tag 1) mit 8 oder 16 Bit in einem oder zwei Kanälen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>the time of day is empty</source>
        <translation>die Uhrzeit ist leer</translation>
    </message>
    <message>
        <source>%1 is not a time of day</source>
        <translation>%1 ist keine Uhrzeit</translation>
    </message>
    <message>
        <source>%1; write 14:30, 14:30:15 or 2:30pm</source>
        <extracomment>%1 is a fault, as in: time of day &quot;25.00&quot; is not a time of day. The forms are what the program reads: keep them as they are.</extracomment>
        <translation>%1; schreiben Sie 14:30, 14:30:15 oder 2:30pm</translation>
    </message>
    <message>
        <source>%1 has minutes beyond 59</source>
        <translation>%1 hat Minuten über 59</translation>
    </message>
    <message>
        <source>%1 has seconds beyond 59</source>
        <translation>%1 hat Sekunden über 59</translation>
    </message>
    <message>
        <source>%1 has an hour that is not 1 to 12 before am or pm</source>
        <extracomment>am and pm are what the program reads: keep them as they are.</extracomment>
        <translation>%1 hat vor am oder pm eine Stunde außerhalb von 1 bis 12</translation>
    </message>
    <message>
        <source>%1 has hours beyond 23</source>
        <translation>%1 hat Stunden über 23</translation>
    </message>
    <message>
        <source>time of day %1</source>
        <extracomment>%1 is the time of day given, in quotes, as in: time of day &quot;25:00&quot; has hours beyond 23</extracomment>
        <translation>Uhrzeit %1</translation>
    </message>
    <message>
        <source>Start the countdown, as GO! does.</source>
        <extracomment>GO! is the window&apos;s button: say it as the button says it.</extracomment>
        <translation>Startet den Countdown wie LOS!</translation>
    </message>
    <message>
        <source>Hold the countdown, as PAUSE does.</source>
        <extracomment>PAUSE is the window&apos;s button: say it as the button says it.</extracomment>
        <translation>Hält den Countdown an wie PAUSE.</translation>
    </message>
    <message>
        <source>Put the set time back, as RESET does.</source>
        <extracomment>RESET is the window&apos;s button: say it as the button says it.</extracomment>
        <translation>Stellt die eingestellte Zeit wieder her wie RESET.</translation>
    </message>
    <message>
        <source>Open the Timer Console.</source>
        <translation>Öffnet die Timer-Konsole.</translation>
    </message>
    <message>
        <source>End the timer, as EXIT does.</source>
        <extracomment>EXIT is the window&apos;s button: say it as the button says it.</extracomment>
        <translation>Beendet den Timer wie ENDE.</translation>
    </message>
    <message>
        <source>Make the agenda&apos;s next segment ready; nothing after the last.</source>
        <translation>Macht den nächsten Abschnitt der Agenda bereit; nach dem letzten nichts.</translation>
    </message>
    <message>
        <source>Make the agenda&apos;s previous segment ready; nothing before the first.</source>
        <translation>Macht den vorigen Abschnitt der Agenda bereit; vor dem ersten nichts.</translation>
    </message>
    <message>
        <source>A countdown timer on the desktop. One timer runs per settings folder (the program&apos;s own, or ~/.config/vandrelix-timer for an installed package): when it runs already, the options are handed to it, and a start with none brings it to the front.</source>
        <extracomment>The path ~/.config/vandrelix-timer stays as it is.</extracomment>
        <translation>Ein Countdown-Timer für den Desktop. Pro Einstellungsordner läuft ein Timer (der des Programms selbst oder ~/.config/vandrelix-timer bei einem installierten Paket): Läuft er bereits, werden ihm die Optionen übergeben, und ein Start ohne Optionen holt ihn in den Vordergrund.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Zeigt diese Hilfe an und beendet sich.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Zeigt die Version an und beendet sich.</translation>
    </message>
    <message>
        <source>Read Timer.ini as the timer would and print, one line each, every value that does not read in its form and what it reads as, every section or key the timer never reads, whether the settings folder can be written, and whether a sound device and each cue can be played; exit code 0 when all is well, 1 otherwise. Changes nothing and reaches no running timer.</source>
        <extracomment>Timer.ini is the settings file&apos;s name: keep it.</extracomment>
        <translation>Liest Timer.ini wie der Timer und gibt je Zeile aus: jeden Wert, der sich nicht in seiner Form lesen lässt, und als was er gelesen wird, jede Sektion und jeden Schlüssel, die der Timer nie liest, ob der Einstellungsordner beschreibbar ist und ob ein Audiogerät und jeder Signalton abgespielt werden können; Exit-Code 0, wenn alles in Ordnung ist, sonst 1. Ändert nichts und wendet sich an keinen laufenden Timer.</translation>
    </message>
    <message>
        <source>Count down to this time of day and start at once: 14:30, 14:30:15, 2:30pm or &quot;2:30 pm&quot;; today while it is still ahead, else tomorrow. PAUSE holds the time shown, GO goes on to the same end, RESET returns to the set time.</source>
        <extracomment>The times of day are what the program reads: keep them as they are. PAUSE, GO and RESET are the window&apos;s buttons.</extracomment>
        <translation>Zählt bis zu dieser Uhrzeit herunter und startet sofort: 14:30, 14:30:15, 2:30pm oder &quot;2:30 pm&quot;; heute, solange sie noch bevorsteht, sonst morgen. PAUSE hält die angezeigte Zeit an, LOS! läuft bis zum selben Ende weiter, RESET kehrt zur eingestellten Zeit zurück.</translation>
    </message>
    <message>
        <source>Show TEXT to the speaker with the time (one line, at most 120 characters), or stock message 1 to 9 of Timer.ini&apos;s [Messages] by its number; --message= hides it.</source>
        <extracomment>TEXT names the option&apos;s value, and --message= is the option: keep them. Timer.ini and [Messages] are the settings file and its section: keep them too.</extracomment>
        <translation>Zeigt den Vortragenden TEXT neben der Zeit (eine Zeile, höchstens 120 Zeichen) oder über ihre Nummer die vorgefertigte Nachricht 1 bis 9 aus [Messages] in Timer.ini; --message= blendet sie aus.</translation>
    </message>
    <message>
        <source>With --message: the message flashes for 5 seconds.</source>
        <extracomment>--message is the option: keep it.</extracomment>
        <translation>Mit --message: Die Nachricht blinkt 5 Sekunden lang.</translation>
    </message>
    <message>
        <source>Add DURATION to the remaining time, or take it away with a minus: --add=1m, --add=-30s, --add=+1:00. The set time stays.</source>
        <extracomment>DURATION names the option&apos;s value, and the examples are what the program reads: keep them as they are.</extracomment>
        <translation>Addiert DURATION zur verbleibenden Zeit oder zieht sie mit einem Minus ab: --add=1m, --add=-30s, --add=+1:00. Die eingestellte Zeit bleibt.</translation>
    </message>
    <message>
        <source>Load the agenda in FILE, a CSV table of segments, in place of the one loaded, ready at its first segment; a file that does not read is refused with a line for each fault and changes nothing.</source>
        <extracomment>FILE names the option&apos;s value: keep it.</extracomment>
        <translation>Lädt die Agenda aus FILE, einer CSV-Tabelle mit Abschnitten, anstelle der geladenen, bereit beim ersten Abschnitt; eine Datei, die sich nicht lesen lässt, wird mit einer Zeile je Fehler abgelehnt und ändert nichts.</translation>
    </message>
    <message>
        <source>Make the agenda&apos;s segment N ready, 1 for the first.</source>
        <extracomment>N names the option&apos;s value: keep it.</extracomment>
        <translation>Macht Abschnitt N der Agenda bereit, 1 für den ersten.</translation>
    </message>
    <message>
        <source>Print the report of the running timer&apos;s agenda as CSV, a row for each run of a segment, planned against actual; exit code 1 when no agenda is loaded. Starts none.</source>
        <translation>Gibt den Bericht zur Agenda des laufenden Timers als CSV aus, eine Zeile je Durchlauf eines Abschnitts, geplant gegenüber tatsächlich; Exit-Code 1, wenn keine Agenda geladen ist. Startet keinen Timer.</translation>
    </message>
    <message>
        <source>Print the state and remaining time of the running timer, as in &quot;running 0:12:34&quot;, or past zero the time over, as in &quot;overtime 0:01:23&quot; or &quot;paused +0:01:23&quot;, then, in the caution, warning or overtime stage, a line such as &quot;stage warning&quot;, and while an agenda is loaded a line such as &quot;segment 2/5 Questions&quot;; starts none.</source>
        <extracomment>The lines in quotes are what --status prints, the same in every language: keep them as they are.</extracomment>
        <translation>Gibt Zustand und verbleibende Zeit des laufenden Timers aus, etwa &quot;running 0:12:34&quot;, oder nach null die überzogene Zeit, etwa &quot;overtime 0:01:23&quot; oder &quot;paused +0:01:23&quot;, dann in der Vorwarn-, Warn- oder Überzeitstufe eine Zeile wie &quot;stage warning&quot; und bei geladener Agenda eine Zeile wie &quot;segment 2/5 Questions&quot;; startet keinen Timer.</translation>
    </message>
    <message>
        <source>Serve the running timer&apos;s page, on PORT when given as --web=PORT (8765 unless Timer.ini names another), to this computer only; prints the address and the control token, the control link ready to open, and the message link, which may only show and hide messages.</source>
        <extracomment>PORT names the option&apos;s value, --web=PORT is the option, and Timer.ini the settings file: keep them.</extracomment>
        <translation>Stellt die Seite des laufenden Timers nur für diesen Computer bereit, auf PORT, wenn als --web=PORT angegeben (8765, sofern Timer.ini keinen anderen nennt); gibt die Adresse und das Steuer-Token aus, den Steuerlink zum direkten Öffnen und den Nachrichtenlink, der nur Nachrichten ein- und ausblenden darf.</translation>
    </message>
    <message>
        <source>As --web, listening on every network interface, so a phone or another computer can open the page.</source>
        <extracomment>--web is the option: keep it.</extracomment>
        <translation>Wie --web, aber auf allen Netzwerkschnittstellen, sodass ein Telefon oder ein anderer Computer die Seite öffnen kann.</translation>
    </message>
    <message>
        <source>Set the countdown to this time and start it: 5 (minutes), 5:30, 1:05:30, 90s, 10m, &quot;5 min&quot;, 1h30m, 1h30, 1.5h or &quot;1 hour 5 minutes 30 seconds&quot;; 0:00:01 to 23:59:59.</source>
        <extracomment>The times are what the program reads: keep them as they are.</extracomment>
        <translation>Stellt den Countdown auf diese Zeit und startet ihn: 5 (Minuten), 5:30, 1:05:30, 90s, 10m, &quot;5 min&quot;, 1h30m, 1h30, 1.5h oder &quot;1 hour 5 minutes 30 seconds&quot;; 0:00:01 bis 23:59:59.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <extracomment>%1 is the option given, in quotes.</extracomment>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>the agenda file&apos;s name is empty</source>
        <translation>der Name der Agendadatei ist leer</translation>
    </message>
    <message>
        <source>segment %1 is not a segment&apos;s number; give 1 for the first</source>
        <translation>Abschnitt %1 ist keine Abschnittsnummer; geben Sie 1 für den ersten an</translation>
    </message>
    <message>
        <source>web port %1 is not a port; give a number from 1 to 65535</source>
        <translation>Web-Port %1 ist kein Port; geben Sie eine Zahl von 1 bis 65535 an</translation>
    </message>
    <message>
        <source>cannot show %1: %2</source>
        <extracomment>%1 is the message given, in quotes; %2 why it cannot be shown.</extracomment>
        <translation>%1 kann nicht angezeigt werden: %2</translation>
    </message>
    <message>
        <source>%1 goes with a message: %2</source>
        <extracomment>%1 is an option, %2 the options to give: they stay as they are.</extracomment>
        <translation>%1 gehört zu einer Nachricht: %2</translation>
    </message>
    <message>
        <source>two times given (%1 and %2); give at most one</source>
        <translation>zwei Zeiten angegeben (%1 und %2); geben Sie höchstens eine an</translation>
    </message>
    <message>
        <source>a time and %1 given; give one of them</source>
        <extracomment>%1 is the option, which stays as it is.</extracomment>
        <translation>eine Zeit und %1 angegeben; geben Sie nur eines davon an</translation>
    </message>
    <message>
        <source>the running timer did not take %1: %2</source>
        <extracomment>%1 is the name of the call on the session bus, which stays as it is; %2 the timer&apos;s answer.</extracomment>
        <translation>der laufende Timer hat %1 nicht angenommen: %2</translation>
    </message>
    <message>
        <source>the running timer did not say how it stands</source>
        <translation>der laufende Timer hat seinen Zustand nicht gemeldet</translation>
    </message>
    <message>
        <source>stock message %1 is empty; set it in %2&apos;s %3</source>
        <extracomment>%1 is the message&apos;s number; %2 the settings file and %3 its section, which stay as they are.</extracomment>
        <translation>vorgefertigte Nachricht %1 ist leer; legen Sie sie in %3 von %2 fest</translation>
    </message>
    <message>
        <source>stock message %1 cannot be shown: %2</source>
        <translation>vorgefertigte Nachricht %1 kann nicht angezeigt werden: %2</translation>
    </message>
    <message>
        <source>a timer already runs in this program&apos;s folder but cannot be reached</source>
        <translation>im Ordner dieses Programms läuft bereits ein Timer, er ist aber nicht erreichbar</translation>
    </message>
    <message>
        <source>no timer is running in this program&apos;s folder</source>
        <translation>im Ordner dieses Programms läuft kein Timer</translation>
    </message>
    <message>
        <source>no running timer could be reached (no session bus)</source>
        <translation>kein laufender Timer erreichbar (kein Sitzungsbus)</translation>
    </message>
    <message>
        <source>%1; starting one here</source>
        <extracomment>%1 says that no running timer could be reached.</extracomment>
        <translation>%1; hier wird einer gestartet</translation>
    </message>
    <message>
        <source>%1 must lie between 0:00:01 and 23:59:59</source>
        <translation>%1 muss zwischen 0:00:01 und 23:59:59 liegen</translation>
    </message>
    <message>
        <source>the time is empty</source>
        <translation>die Zeit ist leer</translation>
    </message>
    <message>
        <source>%1 is negative</source>
        <translation>%1 ist negativ</translation>
    </message>
    <message>
        <source>%1 is not a whole number of seconds</source>
        <translation>%1 ist keine ganze Zahl von Sekunden</translation>
    </message>
    <message>
        <source>%1 is not a time</source>
        <extracomment>%1 names the text given: time &quot;5:75x&quot;, or an agenda file&apos;s column and cell, as in: duration &quot;5:75x&quot;</extracomment>
        <translation>%1 ist keine Zeitangabe</translation>
    </message>
    <message>
        <source>%1; write 5, 5:30, 1:05:30, 90s, 10m or 1h30m</source>
        <extracomment>%1 is a fault, as in: time &quot;5:75x&quot; is not a time. The forms are what the program reads: keep them as they are.</extracomment>
        <translation>%1; schreiben Sie 5, 5:30, 1:05:30, 90s, 10m oder 1h30m</translation>
    </message>
    <message>
        <source>time %1</source>
        <extracomment>%1 is the time given, in quotes, as in: time &quot;5:75&quot; has seconds beyond 59</extracomment>
        <translation>Zeit %1</translation>
    </message>
    <message>
        <source>cannot add %1: %2</source>
        <translation>%1 kann nicht addiert werden: %2</translation>
    </message>
</context>
<context>
    <name>Forms</name>
    <message>
        <source>%1 - ActiveX Control<byte value="xd"/>
Written for %2 by its developers<byte value="xd"/>
Copyright (c) the %2 developers</source>
        <extracomment>A control&apos;s about box: %1 is the control&apos;s name, %2 the program&apos;s.</extracomment>
        <translation>%1 - ActiveX-Steuerelement<byte value="xd"/>
Für %2 von seinen Entwicklern geschrieben<byte value="xd"/>
Copyright (c) die Entwickler von %2</translation>
    </message>
    <message>
        <source>%1 has no %2</source>
        <extracomment>A module without its entry: %1 is the library&apos;s path, %2 the entry&apos;s name.</extracomment>
        <translation>%1 hat kein %2</translation>
    </message>
    <message>
        <source>no %1 beside the program</source>
        <extracomment>A module not found: %1 is the library&apos;s file name.</extracomment>
        <translation>kein %1 neben dem Programm</translation>
    </message>
    <message>
        <source>cannot show the timer: no X server answers and no Wayland session runs</source>
        <translation>der Timer kann nicht angezeigt werden: kein X-Server antwortet und keine Wayland-Sitzung läuft</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>cannot count to %1: it is now or less than a second ahead</source>
        <extracomment>the time of day asked for, as 14:30:00</extracomment>
        <translation>Countdown bis %1 nicht möglich: das ist jetzt oder weniger als eine Sekunde entfernt</translation>
    </message>
    <message>
        <source>cannot count to %1: it is more than 23:59:59 ahead</source>
        <extracomment>the time of day asked for, as 14:30:00</extracomment>
        <translation>Countdown bis %1 nicht möglich: das ist mehr als 23:59:59 entfernt</translation>
    </message>
    <message>
        <source>right-click to show console</source>
        <translation>Rechtsklick zeigt die Konsole</translation>
    </message>
    <message>
        <source>+%1 over</source>
        <extracomment>the agenda runs later than planned by this time</extracomment>
        <translation>+%1 über Plan</translation>
    </message>
    <message>
        <source>%1 under</source>
        <extracomment>the agenda runs earlier than planned by this time</extracomment>
        <translation>%1 unter Plan</translation>
    </message>
    <message>
        <source>on time</source>
        <extracomment>the agenda runs as planned</extracomment>
        <translation>im Plan</translation>
    </message>
    <message>
        <source>Segment</source>
        <extracomment>the name a screen reader gives the line with the agenda&apos;s segment now running</extracomment>
        <translation>Abschnitt</translation>
    </message>
    <message>
        <source>Next segment</source>
        <extracomment>the name a screen reader gives the line with the segment after it</extracomment>
        <translation>Nächster Abschnitt</translation>
    </message>
    <message>
        <source>Over or under</source>
        <extracomment>the name a screen reader gives the line with how far the agenda runs ahead or behind</extracomment>
        <translation>Abweichung vom Plan</translation>
    </message>
    <message>
        <source>Next: %1 %2</source>
        <extracomment>the next segment&apos;s title, then how long it is planned to run</extracomment>
        <translation>Danach: %1 %2</translation>
    </message>
    <message>
        <source>%1 (%2 of %3) — next: %4</source>
        <extracomment>the segment&apos;s title, its number, how many there are, and the next one&apos;s title</extracomment>
        <translation>%1 (%2 von %3) — danach: %4</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <extracomment>the segment&apos;s title, its number and how many there are</extracomment>
        <translation>%1 (%2 von %3)</translation>
    </message>
    <message>
        <source>TIME&apos;S UP!</source>
        <extracomment>the title of the box that pops up as the countdown reaches zero</extracomment>
        <translation>ZEIT IST UM!</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>the strip&apos;s button that ends the program</extracomment>
        <translation>ENDE</translation>
    </message>
    <message>
        <source>GO!</source>
        <extracomment>the strip&apos;s button that starts the countdown</extracomment>
        <translation>LOS!</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <extracomment>the strip&apos;s button that pauses the countdown</extracomment>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>RESET</source>
        <extracomment>the strip&apos;s button that sets the countdown back to its start time</extracomment>
        <translation>RESET</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Full Screen mode</source>
        <translation>Vollbildmodus</translation>
    </message>
    <message>
        <source>Sticky</source>
        <extracomment>the strip snaps to the screen&apos;s edges as it is dragged near them</extracomment>
        <translation>Am Rand einrasten</translation>
    </message>
    <message>
        <source>Shhhhh!</source>
        <extracomment>turns the cues off: no sound at all</extracomment>
        <translation>Pssst!</translation>
    </message>
    <message>
        <source>Count past zero</source>
        <extracomment>at zero the countdown goes on counting the time over</extracomment>
        <translation>Über null hinaus zählen</translation>
    </message>
    <message>
        <source>Signals</source>
        <extracomment>a submenu: the caution stage and the flash at zero</extracomment>
        <translation>Signale</translation>
    </message>
    <message>
        <source>No flash</source>
        <translation>Kein Blinken</translation>
    </message>
    <message>
        <source>Flash at zero</source>
        <extracomment>the time flashes as the countdown reaches zero</extracomment>
        <translation>Bei null blinken</translation>
    </message>
    <message>
        <source>Flash over time</source>
        <extracomment>the time flashes while it counts past zero</extracomment>
        <translation>In der Überzeit blinken</translation>
    </message>
    <message>
        <source>Strip size</source>
        <translation>Streifengröße</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>a size of the strip, in per cent of its own</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Bedienfeld</translation>
    </message>
    <message>
        <source>Count to a time of day…</source>
        <translation>Bis zu einer Uhrzeit zählen…</translation>
    </message>
    <message>
        <source>Agenda</source>
        <extracomment>the list of segments run one after another: a submenu, and its messages&apos; title</extracomment>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Open…</source>
        <extracomment>opens an agenda file</extracomment>
        <translation>Öffnen…</translation>
    </message>
    <message>
        <source>Edit…</source>
        <extracomment>edits the agenda as a table</extracomment>
        <translation>Bearbeiten…</translation>
    </message>
    <message>
        <source>Close agenda</source>
        <translation>Agenda schließen</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>goes on to the agenda&apos;s next segment</extracomment>
        <translation>Nächster</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>goes back to the agenda&apos;s previous segment</extracomment>
        <translation>Vorheriger</translation>
    </message>
    <message>
        <source>Save report</source>
        <extracomment>saves the agenda&apos;s planned against actual times</extracomment>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Open agenda</source>
        <translation>Agenda öffnen</translation>
    </message>
    <message>
        <source>Agenda (*.csv);;All files (*)</source>
        <translation>Agenda (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Caution at %1</source>
        <extracomment>the caution stage, which comes at this time left; the time is as 5:00 or 1:30:00</extracomment>
        <translation>Vorwarnung bei %1</translation>
    </message>
    <message>
        <source>The report was written to %1</source>
        <translation>Der Bericht wurde in %1 geschrieben</translation>
    </message>
    <message>
        <source>The report was not written: %1</source>
        <translation>Der Bericht wurde nicht geschrieben: %1</translation>
    </message>
    <message>
        <source>caution</source>
        <extracomment>the countdown&apos;s stage as a screen reader tells it: the caution time has come</extracomment>
        <translation>Vorwarnung</translation>
    </message>
    <message>
        <source>warning</source>
        <extracomment>the countdown&apos;s stage as a screen reader tells it: the warning time has come</extracomment>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>overtime</source>
        <extracomment>the countdown&apos;s stage as a screen reader tells it: counting past zero</extracomment>
        <translation>Überzeit</translation>
    </message>
    <message>
        <source>the message is empty</source>
        <translation>die Nachricht ist leer</translation>
    </message>
    <message>
        <source>the message has %1 characters; at most %2 are shown</source>
        <extracomment>%1 is always more than %2, the most a message may have</extracomment>
        <translation>die Nachricht hat %1 Zeichen; höchstens %2 werden angezeigt</translation>
    </message>
    <message>
        <source>the message must be one line, without control characters</source>
        <translation>die Nachricht muss eine Zeile ohne Steuerzeichen sein</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>en</source>
        <extracomment>The page&apos;s language as HTML names it (de, pt-BR): the code of this translation.</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>Segment</source>
        <extracomment>Header of the agenda&apos;s table: the segment&apos;s title.</extracomment>
        <translation>Abschnitt</translation>
    </message>
    <message>
        <source>Planned</source>
        <extracomment>Header of the agenda&apos;s table: the time the segment was given.</extracomment>
        <translation>Geplant</translation>
    </message>
    <message>
        <source>Actual</source>
        <extracomment>Header of the agenda&apos;s table: the time each run took, and from when to when.</extracomment>
        <translation>Tatsächlich</translation>
    </message>
    <message>
        <source>Over/under</source>
        <extracomment>Header of the agenda&apos;s table: how far each run went over (+) or under (-) its time.</extracomment>
        <translation>Abweichung</translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>Header of the agenda&apos;s table: the segment&apos;s note.</extracomment>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Message to the speaker</source>
        <translation>Nachricht an die Vortragenden</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Button: sends the message typed beside it to the speaker&apos;s screen.</extracomment>
        <translation>Senden</translation>
    </message>
    <message>
        <source>flash</source>
        <extracomment>Check box: the message flashes as it appears.</extracomment>
        <translation>blinken</translation>
    </message>
    <message>
        <source>take the message away</source>
        <translation>die Nachricht ausblenden</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>Button: takes the message off the speaker&apos;s screen.</extracomment>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>Button: makes the agenda&apos;s previous segment ready.</extracomment>
        <translation>Vorheriger</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button: makes the agenda&apos;s next segment ready.</extracomment>
        <translation>Nächster</translation>
    </message>
    <message>
        <source>Segment to make ready</source>
        <translation>Abschnitt zum Bereitmachen</translation>
    </message>
    <message>
        <source>make this segment ready</source>
        <translation>diesen Abschnitt bereitmachen</translation>
    </message>
    <message>
        <source>Make ready</source>
        <extracomment>Button: makes the segment chosen beside it ready to run.</extracomment>
        <translation>Bereitmachen</translation>
    </message>
    <message>
        <source>GO!</source>
        <extracomment>Button: starts the countdown.</extracomment>
        <translation>LOS!</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <extracomment>Button: pauses the countdown.</extracomment>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>RESET</source>
        <extracomment>Button: sets the countdown back to its set time.</extracomment>
        <translation>RESET</translation>
    </message>
    <message>
        <source>one minute less</source>
        <translation>eine Minute weniger</translation>
    </message>
    <message>
        <source>one minute more</source>
        <translation>eine Minute mehr</translation>
    </message>
    <message>
        <source>Time of day to count to</source>
        <translation>Uhrzeit, bis zu der gezählt wird</translation>
    </message>
    <message>
        <source>count down to this time of day</source>
        <translation>bis zu dieser Uhrzeit herunterzählen</translation>
    </message>
    <message>
        <source>Count to</source>
        <extracomment>Button: counts down to the time of day given beside it.</extracomment>
        <translation>Zählen bis</translation>
    </message>
    <message>
        <source>until {time}</source>
        <extracomment>Under the time: the time of day the countdown ends at. Keep {time}.</extracomment>
        <translation>bis {time}</translation>
    </message>
    <message>
        <source>dismissed {time}</source>
        <extracomment>Under the message: when the speaker dismissed it. Keep {time}.</extracomment>
        <translation>weggeklickt um {time}</translation>
    </message>
    <message>
        <source>{n} of {count}: {title}</source>
        <extracomment>The agenda&apos;s current segment: its number, how many there are, its title. Keep the names in braces.</extracomment>
        <translation>{n} von {count}: {title}</translation>
    </message>
    <message>
        <source>over/under {time}</source>
        <extracomment>How far the agenda runs over (+) or under (-) its plan so far. Keep {time}.</extracomment>
        <translation>Abweichung {time}</translation>
    </message>
    <message>
        <source>No live connection to the timer (too many viewers, or it stopped); trying again.</source>
        <translation>Keine Live-Verbindung zum Timer (zu viele Zuschauer, oder er wurde beendet); neuer Versuch läuft.</translation>
    </message>
    <message>
        <source>Connection to the timer lost; trying again.</source>
        <translation>Verbindung zum Timer verloren; neuer Versuch läuft.</translation>
    </message>
    <message>
        <source>The timer could not be reached.</source>
        <translation>Der Timer war nicht erreichbar.</translation>
    </message>
    <message>
        <source>The message token of this link is not this timer&apos;s, so this page only shows the time.</source>
        <translation>Das Nachrichten-Token dieses Links gehört nicht zu diesem Timer, daher zeigt diese Seite nur die Zeit.</translation>
    </message>
    <message>
        <source>The control token of this link is not this timer&apos;s, so this page only shows the time.</source>
        <translation>Das Steuer-Token dieses Links gehört nicht zu diesem Timer, daher zeigt diese Seite nur die Zeit.</translation>
    </message>
</context>
<context>
    <name>Prefs</name>
    <message>
        <source> Timer Console</source>
        <extracomment>The console&apos;s window title; keep the blank before it.</extracomment>
        <translation> Timer-Konsole</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Std.</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sek.</translation>
    </message>
    <message>
        <source>message displayed when timer is paused</source>
        <translation>Nachricht, die bei angehaltenem Timer angezeigt wird</translation>
    </message>
    <message>
        <source>minutes left when warning is sounded</source>
        <translation>verbleibende Minuten beim Warnsignal</translation>
    </message>
    <message>
        <source>seconds left when warning is sounded</source>
        <translation>verbleibende Sekunden beim Warnsignal</translation>
    </message>
    <message>
        <source>hours left when warning is sounded</source>
        <translation>verbleibende Stunden beim Warnsignal</translation>
    </message>
    <message>
        <source>Sound Warning At</source>
        <extracomment>&quot;Sound&quot; as a verb: the check box standing as the warning frame&apos;s caption; the three time fields follow.</extracomment>
        <translation>Warnsignal bei</translation>
    </message>
    <message>
        <source>sound warning at specified time</source>
        <translation>zur angegebenen Zeit ein Warnsignal geben</translation>
    </message>
    <message>
        <source>standard message displayed when timer reaches zero</source>
        <translation>Standardnachricht, die bei null angezeigt wird</translation>
    </message>
    <message>
        <source>by %1</source>
        <extracomment>The credit under the program&apos;s name on the console&apos;s banner; %1 is the maker&apos;s name.</extracomment>
        <translation>von %1</translation>
    </message>
    <message>
        <source>Countdown From </source>
        <extracomment>The frame around the set time&apos;s three fields; keep the blank after it.</extracomment>
        <translation>Countdown von </translation>
    </message>
    <message>
        <source>set seconds</source>
        <translation>Sekunden einstellen</translation>
    </message>
    <message>
        <source>set minutes</source>
        <translation>Minuten einstellen</translation>
    </message>
    <message>
        <source>set hours</source>
        <translation>Stunden einstellen</translation>
    </message>
    <message>
        <source>custom popup message</source>
        <translation>eigene Popup-Nachricht</translation>
    </message>
    <message>
        <source>Popup message at times-up:</source>
        <translation>Popup-Nachricht bei Ablauf:</translation>
    </message>
    <message>
        <source>popup a message after time has elapsed</source>
        <translation>nach Ablauf der Zeit eine Nachricht einblenden</translation>
    </message>
    <message>
        <source>Pause message:</source>
        <translation>Text bei Pause:</translation>
    </message>
    <message>
        <source>Time&apos;s up message:</source>
        <translation>Text bei Ablauf:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A time field&apos;s accessible name: %1 is its frame&apos;s caption, %2 the caption beside it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Sichern</translation>
    </message>
    <message>
        <source>Visit My Website</source>
        <extracomment>A link on the console&apos;s banner that opens the program&apos;s website.</extracomment>
        <translation>Zur Website</translation>
    </message>
    <message>
        <source>E-mail Me</source>
        <extracomment>A link on the console&apos;s banner that writes an e-mail to the program&apos;s developers.</extracomment>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbruch</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>TIME&apos;S UP!</source>
        <translation>ZEIT IST UM!</translation>
    </message>
    <message>
        <source>PAUSED</source>
        <translation>PAUSIERT</translation>
    </message>
    <message>
        <source>Your time has expired!</source>
        <translation>Ihre Zeit ist abgelaufen!</translation>
    </message>
    <message>
        <source>Wrap up, please</source>
        <translation>Bitte zum Schluss kommen</translation>
    </message>
    <message>
        <source>Five minutes left</source>
        <translation>Noch fünf Minuten</translation>
    </message>
    <message>
        <source>Time for questions</source>
        <translation>Zeit für Fragen</translation>
    </message>
    <message>
        <source>Please speak up</source>
        <translation>Bitte lauter sprechen</translation>
    </message>
    <message>
        <source>Please slow down</source>
        <translation>Bitte langsamer sprechen</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>too many connections; try again later</source>
        <translation>zu viele Verbindungen; bitte später erneut versuchen</translation>
    </message>
    <message>
        <source>too many connections from one address; try again later</source>
        <translation>zu viele Verbindungen von einer Adresse; bitte später erneut versuchen</translation>
    </message>
    <message>
        <source>no such page</source>
        <translation>Seite nicht gefunden</translation>
    </message>
    <message>
        <source>no protocol upgrades here</source>
        <translation>hier keine Protokoll-Upgrades</translation>
    </message>
    <message>
        <source>this server answers only to its own loopback address</source>
        <translation>dieser Server antwortet nur unter seiner eigenen Loopback-Adresse</translation>
    </message>
    <message>
        <source>this server answers only to this machine&apos;s own names and addresses</source>
        <translation>dieser Server antwortet nur unter den eigenen Namen und Adressen dieses Rechners</translation>
    </message>
    <message>
        <source>method not allowed here</source>
        <translation>Methode hier nicht erlaubt</translation>
    </message>
    <message>
        <source>requests from other sites are refused</source>
        <translation>Anfragen von anderen Websites werden abgelehnt</translation>
    </message>
    <message>
        <source>the message token only shows and hides messages</source>
        <translation>das Nachrichten-Token kann nur Nachrichten ein- und ausblenden</translation>
    </message>
    <message>
        <source>the control token is missing or wrong</source>
        <translation>das Steuer-Token fehlt oder ist falsch</translation>
    </message>
    <message>
        <source>the control or message token is missing or wrong</source>
        <translation>das Steuer- oder Nachrichten-Token fehlt oder ist falsch</translation>
    </message>
    <message>
        <source>give the seconds to add as /add?seconds=N, a whole number</source>
        <extracomment>Keep /add?seconds=N as it is.</extracomment>
        <translation>geben Sie die zu addierenden Sekunden als /add?seconds=N an, eine ganze Zahl</translation>
    </message>
    <message>
        <source>give the time of day to count to as /until?time=HH:MM</source>
        <extracomment>Keep /until?time=HH:MM as it is.</extracomment>
        <translation>geben Sie die Uhrzeit, bis zu der gezählt wird, als /until?time=HH:MM an</translation>
    </message>
    <message>
        <source>give the segment to make ready as /segment?n=N, from 1</source>
        <extracomment>Keep /segment?n=N as it is.</extracomment>
        <translation>geben Sie den bereitzumachenden Abschnitt als /segment?n=N an, ab 1</translation>
    </message>
    <message>
        <source>give /message?flash=1 to flash the message, or no query</source>
        <extracomment>Keep /message?flash=1 as it is.</extracomment>
        <translation>geben Sie /message?flash=1 an, damit die Nachricht blinkt, oder keine Abfrage</translation>
    </message>
    <message>
        <source>send the message as Content-Type: text/plain; charset=utf-8</source>
        <extracomment>Keep Content-Type: text/plain; charset=utf-8 as it is.</extracomment>
        <translation>senden Sie die Nachricht als Content-Type: text/plain; charset=utf-8</translation>
    </message>
    <message>
        <source>cannot serve the page: %1</source>
        <extracomment>%1 why the program&apos;s web module cannot be opened.</extracomment>
        <translation>die Seite kann nicht bereitgestellt werden: %1</translation>
    </message>
    <message>
        <source>%1; the timer runs without it</source>
        <extracomment>After the program&apos;s name at start: %1 why the page cannot be served.</extracomment>
        <translation>%1; der Timer läuft ohne die Seite weiter</translation>
    </message>
    <message>
        <source>no agenda is loaded</source>
        <translation>keine Agenda geladen</translation>
    </message>
    <message>
        <source>every interface</source>
        <extracomment>Where the page is served, in place of an address: on all of the machine&apos;s networks.</extracomment>
        <translation>allen Schnittstellen</translation>
    </message>
    <message>
        <source>cannot serve the page on %1 port %2: %3</source>
        <extracomment>%1 the address or &quot;every interface&quot;, %2 the port, %3 the system&apos;s reason.</extracomment>
        <translation>die Seite kann nicht auf %1, Port %2 bereitgestellt werden: %3</translation>
    </message>
    <message>
        <source>; it is still served on %1 port %2</source>
        <extracomment>Follows the reason a port was not had: %1 the address or &quot;every interface&quot;, %2 the port.</extracomment>
        <translation>; sie wird weiterhin auf %1, Port %2 bereitgestellt</translation>
    </message>
    <message>
        <source>too many messages at once on one connection; wait a moment</source>
        <translation>zu viele Nachrichten auf einmal über eine Verbindung; bitte einen Moment warten</translation>
    </message>
</context>
<context>
    <name>countdown::AgendaEditor</name>
    <message>
        <source>%1 of segment %2</source>
        <extracomment>a cell being typed in: its column&apos;s name, then its row&apos;s number</extracomment>
        <translation>%1 von Abschnitt %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>what a button does, then its key</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>New agenda</source>
        <translation>Neue Agenda</translation>
    </message>
    <message>
        <source>Agenda %1</source>
        <translation>Agenda %1</translation>
    </message>
    <message>
        <source>A row for each segment, run one after another from the top.</source>
        <translation>Eine Zeile je Abschnitt, von oben nach unten nacheinander abgearbeitet.</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Abschnitte</translation>
    </message>
    <message>
        <source>Type to edit a cell. Insert adds a row, Delete removes one, Alt+Up and Alt+Down move it.</source>
        <translation>Tippen Sie, um eine Zelle zu bearbeiten. Einfg fügt eine Zeile hinzu, Entf entfernt eine, Alt+Pfeil nach oben und Alt+Pfeil nach unten verschieben sie.</translation>
    </message>
    <message>
        <source>Table corner</source>
        <translation>Tabellenecke</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Add segment</source>
        <translation>Abschnitt hinzufügen</translation>
    </message>
    <message>
        <source>Add a segment below the selected one</source>
        <translation>Einen Abschnitt unter dem ausgewählten hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Remove segment</source>
        <translation>Abschnitt entfernen</translation>
    </message>
    <message>
        <source>Remove the selected segment</source>
        <translation>Den ausgewählten Abschnitt entfernen</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move segment up</source>
        <translation>Abschnitt nach oben verschieben</translation>
    </message>
    <message>
        <source>Move the selected segment up</source>
        <translation>Den ausgewählten Abschnitt nach oben verschieben</translation>
    </message>
    <message>
        <source>Move &amp;down</source>
        <translation>Nach u&amp;nten</translation>
    </message>
    <message>
        <source>Move segment down</source>
        <translation>Abschnitt nach unten verschieben</translation>
    </message>
    <message>
        <source>Move the selected segment down</source>
        <translation>Den ausgewählten Abschnitt nach unten verschieben</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save the agenda and run it as it now is</source>
        <translation>Die Agenda speichern und so, wie sie jetzt ist, ablaufen lassen</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Save the agenda to another file and run it</source>
        <translation>Die Agenda in eine andere Datei speichern und ablaufen lassen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Ohne Speichern schließen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Save agenda as</source>
        <translation>Agenda speichern unter</translation>
    </message>
    <message>
        <source>Agenda (*.csv)</source>
        <translation>Agenda (*.csv)</translation>
    </message>
    <message>
        <source>No segments yet: Insert adds one.</source>
        <extracomment>Insert is the key</extracomment>
        <translation>Noch keine Abschnitte: Einfg fügt einen hinzu.</translation>
    </message>
</context>
<context>
    <name>countdown::AgendaTable</name>
    <message>
        <source>Duration or end</source>
        <extracomment>a column: how long a segment runs, or the time of day it ends</extracomment>
        <translation>Dauer oder Ende</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>a column: the time left at which the warning comes</extracomment>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Caution</source>
        <extracomment>a column: the time left at which the caution comes</extracomment>
        <translation>Vorwarnung</translation>
    </message>
    <message>
        <source>Then</source>
        <extracomment>a column: what happens at zero, wait for GO or go on to the next segment</extracomment>
        <translation>Danach</translation>
    </message>
    <message>
        <source>Message</source>
        <extracomment>a column: the message shown to the speaker as the segment starts</extracomment>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>How long the segment runs (5, 5:30, 1:05:30, 90s, 10m, 1h30m), or the time of day it runs to (until 14:30).</source>
        <extracomment>the forms the agenda file reads (90s, 10m, 1h30m, until) stay as they are</extracomment>
        <translation>Wie lange der Abschnitt läuft (5, 5:30, 1:05:30, 90s, 10m, 1h30m) oder bis zu welcher Uhrzeit (until 14:30).</translation>
    </message>
    <message>
        <source>When the warning comes; empty: the settings&apos; time.</source>
        <translation>Wann die Warnung kommt; leer: die Zeit aus den Einstellungen.</translation>
    </message>
    <message>
        <source>When the caution comes; empty: the settings&apos; time.</source>
        <translation>Wann die Vorwarnung kommt; leer: die Zeit aus den Einstellungen.</translation>
    </message>
    <message>
        <source>At zero: wait for GO, or go on to the next segment at once.</source>
        <extracomment>GO is the strip&apos;s button; the words the agenda file reads are wait and go</extracomment>
        <translation>Bei null: auf LOS! warten (wait) oder sofort zum nächsten Abschnitt weitergehen (go).</translation>
    </message>
    <message>
        <source>Shown to the speaker as the segment starts: one line, at most 120 characters.</source>
        <translation>Wird den Vortragenden zu Beginn des Abschnitts gezeigt: eine Zeile, höchstens 120 Zeichen.</translation>
    </message>
    <message>
        <source>A note for the page&apos;s rundown.</source>
        <extracomment>the rundown is the agenda as the web page shows it</extracomment>
        <translation>Eine Notiz für den Ablaufplan auf der Webseite.</translation>
    </message>
    <message>
        <source>The segment&apos;s name.</source>
        <translation>Der Name des Abschnitts.</translation>
    </message>
    <message>
        <source>row %1, %2: %3</source>
        <extracomment>the row&apos;s number, the column&apos;s name in lower case, then what is wrong with the cell</extracomment>
        <translation>Zeile %1, %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a cell as a screen reader reads it: its column&apos;s name, then its text</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>a cell with no text, as a screen reader reads it</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <source>Segment %1</source>
        <extracomment>a row&apos;s header as a screen reader reads it</extracomment>
        <translation>Abschnitt %1</translation>
    </message>
</context>
<context>
    <name>countdown::CountToDialog</name>
    <message>
        <source>Count to a time of day</source>
        <translation>Bis zu einer Uhrzeit zählen</translation>
    </message>
    <message>
        <source>The countdown starts at once and ends the next time the clock shows this time: today if it is still ahead, otherwise tomorrow.</source>
        <translation>Der Countdown startet sofort und endet, wenn die Uhr das nächste Mal diese Zeit zeigt: heute, wenn sie noch bevorsteht, sonst morgen.</translation>
    </message>
    <message>
        <source>Time of day</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>The hours and minutes the clock shows.</source>
        <translation>Die Stunden und Minuten, die die Uhr anzeigt.</translation>
    </message>
    <message>
        <source>&amp;Time of day:</source>
        <translation>&amp;Uhrzeit:</translation>
    </message>
</context>
<context>
    <name>countdown::MessageLine</name>
    <message>
        <source>Message to the speaker</source>
        <translation>Nachricht an die Vortragenden</translation>
    </message>
    <message>
        <source>click to dismiss</source>
        <translation>zum Schließen klicken</translation>
    </message>
</context>
<context>
    <name>gxLabel</name>
    <message>
        <source>Unable to load &apos;%1&apos; : %2 (Error %3)</source>
        <extracomment>A link that cannot be opened: %1 is its address, %2 the reason, %3 the error&apos;s number.</extracomment>
        <translation>&apos;%1&apos; kann nicht geladen werden: %2 (Fehler %3)</translation>
    </message>
</context>
</TS>
