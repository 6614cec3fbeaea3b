<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Agenda</name>
    <message>
        <source>no agenda is loaded</source>
        <translation>er is geen agenda geladen</translation>
    </message>
    <message>
        <source>cannot write the report %1: %2</source>
        <extracomment>%1 is the report&apos;s file, with its path; %2 why it cannot be written.</extracomment>
        <translation>kan het verslag %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>an agenda has at least one segment</source>
        <translation>een agenda heeft ten minste één onderdeel</translation>
    </message>
    <message>
        <source>an agenda has at most %1 segments</source>
        <translation>een agenda heeft hoogstens %1 onderdelen</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <extracomment>%1 is the row&apos;s number; %2 why it is not a segment.</extracomment>
        <translation>rij %1: %2</translation>
    </message>
    <message>
        <source>%1: the file is larger than %2 KiB</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>%1: het bestand is groter dan %2 KiB</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>%1 is the column&apos;s name, which stays as it is; %2 the cell&apos;s text in quotes, as in: duration &quot;2O:00&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>geen geldige UTF-8</translation>
    </message>
    <message>
        <source>no %1</source>
        <extracomment>%1 is the title column&apos;s name, which stays as it is: the row has no title.</extracomment>
        <translation>%1 ontbreekt</translation>
    </message>
    <message>
        <source>%1 is not %2 or %3</source>
        <extracomment>%1 names the column and its cell, as in: then &quot;later&quot;; %2 and %3 are the words the column takes, which stay as they are.</extracomment>
        <translation>%1 is niet %2 of %3</translation>
    </message>
    <message>
        <source>both %1 and %2 are filled</source>
        <extracomment>%1 and %2 are the columns&apos; names, which stay as they are.</extracomment>
        <translation>zowel %1 als %2 is ingevuld</translation>
    </message>
    <message>
        <source>neither %1 nor %2 is filled</source>
        <extracomment>%1 and %2 are the columns&apos; names, which stay as they are.</extracomment>
        <translation>%1 noch %2 is ingevuld</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <extracomment>%1 is the column&apos;s name, which stays as it is.</extracomment>
        <translation>%1 is leeg</translation>
    </message>
    <message>
        <source>no header row</source>
        <translation>geen kopregel</translation>
    </message>
    <message>
        <source>more than %1 segments</source>
        <translation>meer dan %1 onderdelen</translation>
    </message>
    <message>
        <source>no segments below the header</source>
        <translation>geen onderdelen onder de kopregel</translation>
    </message>
    <message>
        <source>and %1 more fault</source>
        <extracomment>%1 is how many faults the lines above leave out.</extracomment>
        <translation>en nog %1 fout</translation>
    </message>
    <message>
        <source>and %1 more faults</source>
        <extracomment>%1 is how many faults the lines above leave out.</extracomment>
        <translation>en nog %1 fouten</translation>
    </message>
    <message>
        <source>unknown column %1</source>
        <extracomment>%1 is the column&apos;s name as the file has it, in quotes.</extracomment>
        <translation>onbekende kolom %1</translation>
    </message>
    <message>
        <source>column %1 is named twice</source>
        <extracomment>%1 is the column&apos;s name as the file has it, in quotes.</extracomment>
        <translation>kolom %1 komt twee keer voor</translation>
    </message>
    <message>
        <source>no %1 column</source>
        <extracomment>%1 is the column&apos;s name, which stays as it is.</extracomment>
        <translation>geen kolom %1</translation>
    </message>
    <message>
        <source>no %1 or %2 column</source>
        <extracomment>%1 and %2 are the columns&apos; names, which stay as they are.</extracomment>
        <translation>geen kolom %1 of %2</translation>
    </message>
    <message>
        <source>%1 field where the header has %2</source>
        <extracomment>%1 is how many fields the row has, %2 how many the header has.</extracomment>
        <translation>%1 veld, terwijl de kopregel er %2 heeft</translation>
    </message>
    <message>
        <source>%1 fields where the header has %2</source>
        <extracomment>%1 is how many fields the row has, %2 how many the header has.</extracomment>
        <translation>%1 velden, terwijl de kopregel er %2 heeft</translation>
    </message>
    <message>
        <source>a value in column %1, which has no name</source>
        <extracomment>%1 is the column&apos;s number, from 1 at the left.</extracomment>
        <translation>een waarde in kolom %1, die geen naam heeft</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>%1: bestand bestaat niet</translation>
    </message>
    <message>
        <source>%1: not a file</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>%1: geen bestand</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <extracomment>%1 is the file&apos;s name; %2 why it cannot be read.</extracomment>
        <translation>%1: kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <extracomment>%1 is the file&apos;s name; %2 why it cannot be saved.</extracomment>
        <translation>kan %1 niet opslaan: %2</translation>
    </message>
    <message>
        <source>a quote opened here is never closed</source>
        <translation>een hier geopend aanhalingsteken wordt nooit gesloten</translation>
    </message>
    <message>
        <source>text after a closing quote</source>
        <translation>tekst na een sluitend aanhalingsteken</translation>
    </message>
    <message>
        <source>the agenda has no segment %1: it has 1 to %2</source>
        <translation>de agenda heeft geen onderdeel %1: ze heeft 1 tot en met %2</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>no sound back end: %1: no cue sounds</source>
        <extracomment>%1 says why the sound module cannot be opened.</extracomment>
        <translation>geen geluidsback-end: %1: geen signaalgeluiden</translation>
    </message>
    <message>
        <source>no sound device: no cue sounds</source>
        <translation>geen geluidsapparaat: geen signaalgeluiden</translation>
    </message>
    <message>
        <source>sound device: %1</source>
        <extracomment>%1 is the sound device&apos;s name, as the system gives it.</extracomment>
        <translation>geluidsapparaat: %1</translation>
    </message>
    <message>
        <source>cue %1 can be played</source>
        <extracomment>%1 is the cue&apos;s file, with its path.</extracomment>
        <translation>signaalgeluid %1 kan worden afgespeeld</translation>
    </message>
    <message>
        <source>cue %1 cannot be played: %2</source>
        <extracomment>%1 is the cue&apos;s file, with its path; %2 why it cannot be played.</extracomment>
        <translation>signaalgeluid %1 kan niet worden afgespeeld: %2</translation>
    </message>
    <message>
        <source>the warning colour</source>
        <translation>de waarschuwingskleur</translation>
    </message>
    <message>
        <source>the size that fits the screen</source>
        <translation>de grootte die bij het scherm past</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A key&apos;s default when it is an empty text.</extracomment>
        <translation>leeg</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a time: it reads as %5 (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default, %5 the time it reads as.</extracomment>
        <translation>%1: %2 &quot;%3&quot; is geen tijd: wordt gelezen als %5 (standaard: %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a truth (%5 or %6): the time in full screen keeps the weight its font had (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default; %5 and %6 the file&apos;s words for true and false.</extracomment>
        <translation>%1: %2 &quot;%3&quot; is geen waarheidswaarde (%5 of %6): de tijd op volledig scherm behoudt de dikte van zijn lettertype (standaard: %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a truth (%5 or %6): it reads as %6 (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default; %5 and %6 the file&apos;s words for true and false.</extracomment>
        <translation>%1: %2 &quot;%3&quot; is geen waarheidswaarde (%5 of %6): wordt gelezen als %6 (standaard: %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a whole number: it reads as %5 (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default, %5 the number it reads as.</extracomment>
        <translation>%1: %2 &quot;%3&quot; is geen geheel getal: wordt gelezen als %5 (standaard: %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a number: the strip does not go to a stored place (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default.</extracomment>
        <translation>%1: %2 &quot;%3&quot; is geen getal: de strook gaat niet naar een opgeslagen positie (standaard: %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a number: that edge of the console is centred on the screen (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default.</extracomment>
        <translation>%1: %2 &quot;%3&quot; is geen getal: die rand van de console wordt op het scherm gecentreerd (standaard: %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a number: full screen leaves the window&apos;s size as it was (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default.</extracomment>
        <translation>%1: %2 &quot;%3&quot; is geen getal: volledig scherm laat de venstergrootte zoals die was (standaard: %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a colour (%5): it keeps its default (%4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default, %5 the form a colour is written in.</extracomment>
        <translation>%1: %2 &quot;%3&quot; is geen kleur (%5): de standaardwaarde blijft (%4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a choice (%5, %6 or %7): it reads as %4</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default; %5 to %7 the choices as the file writes them.</extracomment>
        <translation>%1: %2 &quot;%3&quot; is geen van de keuzes (%5, %6 of %7): wordt gelezen als %4</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a choice of strip size (%5, %6, %7 or %8): it reads as %4</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default; %5 to %8 the sizes as the file writes them.</extracomment>
        <translation>%1: %2 &quot;%3&quot; is geen van de strookgroottes (%5, %6, %7 of %8): wordt gelezen als %4</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a number: the time in full screen keeps the size its font had (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default.</extracomment>
        <translation>%1: %2 &quot;%3&quot; is geen getal: de tijd op volledig scherm behoudt de grootte van zijn lettertype (standaard: %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a port (%5 to %6): the page is served only when the command line asks for it (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default; %5 and %6 the lowest and the highest port.</extracomment>
        <translation>%1: %2 &quot;%3&quot; is geen poort (%5 tot en met %6): de pagina wordt alleen aangeboden als de opdrachtregel erom vraagt (standaard: %4)</translation>
    </message>
    <message>
        <source>%1: the timer never reads this line: it is no section, key or comment</source>
        <extracomment>%1 is the file and the line&apos;s number, as in: Timer.ini:4</extracomment>
        <translation>%1: de timer leest deze regel nooit: het is geen sectie, sleutel of commentaar</translation>
    </message>
    <message>
        <source>%1: the timer never reads a section [%2]</source>
        <extracomment>%1 is the file and the line&apos;s number; %2 the section&apos;s name as the file has it.</extracomment>
        <translation>%1: de timer leest nooit een sectie [%2]</translation>
    </message>
    <message>
        <source>%1: the timer reads only the first [%2] (line %3), never this one</source>
        <extracomment>%1 is the file and the line&apos;s number; %2 the section&apos;s name; %3 the number of the line that holds the first.</extracomment>
        <translation>%1: de timer leest alleen de eerste [%2] (regel %3), nooit deze</translation>
    </message>
    <message>
        <source>%1: %2 stands before any section, so the timer never reads it</source>
        <extracomment>%1 is the file and the line&apos;s number; %2 the key&apos;s name as the file has it.</extracomment>
        <translation>%1: %2 staat vóór de eerste sectie, dus de timer leest het nooit</translation>
    </message>
    <message>
        <source>%1: the timer never reads a key %2 in [%3]</source>
        <extracomment>%1 is the file and the line&apos;s number; %2 the key&apos;s name; %3 the section&apos;s.</extracomment>
        <translation>%1: de timer leest nooit een sleutel %2 in [%3]</translation>
    </message>
    <message>
        <source>%1: the timer reads only the first %2 of [%3] (line %4), never this one</source>
        <extracomment>%1 is the file and the line&apos;s number; %2 the key&apos;s name; %3 the section&apos;s; %4 the number of the line that holds the first.</extracomment>
        <translation>%1: de timer leest alleen de eerste %2 in [%3] (regel %4), nooit deze</translation>
    </message>
    <message>
        <source>%1; the timer runs on its defaults and writes nothing there</source>
        <extracomment>%1 says why the timer may not use its settings folder.</extracomment>
        <translation>%1; de timer draait op zijn standaardwaarden en schrijft daar niets</translation>
    </message>
    <message>
        <source>the settings folder %1 can be written</source>
        <translation>de instellingenmap %1 is schrijfbaar</translation>
    </message>
    <message>
        <source>the settings folder %1 cannot be written: changes are not saved</source>
        <translation>de instellingenmap %1 is niet schrijfbaar: wijzigingen worden niet opgeslagen</translation>
    </message>
    <message>
        <source>the settings folder %1 is made at the first change</source>
        <translation>de instellingenmap %1 wordt bij de eerste wijziging aangemaakt</translation>
    </message>
    <message>
        <source>the settings folder %1 cannot be made: changes are not saved</source>
        <translation>de instellingenmap %1 kan niet worden aangemaakt: wijzigingen worden niet opgeslagen</translation>
    </message>
    <message>
        <source>%1 does not exist yet: every setting takes its default</source>
        <extracomment>%1 is the settings file, with its path.</extracomment>
        <translation>%1 bestaat nog niet: elke instelling krijgt haar standaardwaarde</translation>
    </message>
    <message>
        <source>%1 cannot be read: every setting takes its default</source>
        <translation>%1 kan niet worden gelezen: elke instelling krijgt haar standaardwaarde</translation>
    </message>
    <message>
        <source>%1 cannot be written: changes are not saved</source>
        <translation>%1 kan niet worden geschreven: wijzigingen worden niet opgeslagen</translation>
    </message>
    <message>
        <source>the settings folder %1 belongs to another user</source>
        <translation>de instellingenmap %1 is van een andere gebruiker</translation>
    </message>
    <message>
        <source>the settings folder %1 would be made in %2, which belongs to another user</source>
        <extracomment>%1 is the settings folder, %2 the nearest folder above it that exists.</extracomment>
        <translation>de instellingenmap %1 zou worden aangemaakt in %2, die van een andere gebruiker is</translation>
    </message>
    <message>
        <source>others may write the settings folder %1</source>
        <translation>anderen mogen in de instellingenmap %1 schrijven</translation>
    </message>
    <message>
        <source>the settings folder %1 would be made in %2, which others may write</source>
        <extracomment>%1 is the settings folder, %2 the nearest folder above it that exists.</extracomment>
        <translation>de instellingenmap %1 zou worden aangemaakt in %2, waarin anderen mogen schrijven</translation>
    </message>
    <message>
        <source>not a whole RIFF/WAVE file with sound data</source>
        <extracomment>RIFF/WAVE names the file&apos;s format: keep it.</extracomment>
        <translation>geen volledig RIFF/WAVE-bestand met geluidsgegevens</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>bestand bestaat niet</translation>
    </message>
    <message>
        <source>format tag %1, %2 bits, %3 channel(s), %4 Hz, %5 bytes of sound; the player sounds PCM (tag 1) of 8 or 16 bits in one or two channels</source>
        <extracomment>What the file holds against what the player sounds; RIFF/WAVE, PCM and Hz stay as they are.</extracomment>
        <translation>formaattag %1, %2 bits, %3 kanaal/kanalen, %4 Hz, %5 bytes geluid; de speler speelt PCM (tag 1) van 8 of 16 bits in één of twee kanalen af</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 is langer dan %2 tekens</translation>
    </message>
    <message>
        <source>the time of day is empty</source>
        <translation>het tijdstip is leeg</translation>
    </message>
    <message>
        <source>%1 is not a time of day</source>
        <translation>%1 is geen tijdstip</translation>
    </message>
    <message>
        <source>%1; write 14:30, 14:30:15 or 2:30pm</source>
        <extracomment>%1 is a fault, as in: time of day &quot;25.00&quot; is not a time of day. The forms are what the program reads: keep them as they are.</extracomment>
        <translation>%1; schrijf 14:30, 14:30:15 of 2:30pm</translation>
    </message>
    <message>
        <source>%1 has minutes beyond 59</source>
        <translation>%1 heeft minuten boven 59</translation>
    </message>
    <message>
        <source>%1 has seconds beyond 59</source>
        <translation>%1 heeft seconden boven 59</translation>
    </message>
    <message>
        <source>%1 has an hour that is not 1 to 12 before am or pm</source>
        <extracomment>am and pm are what the program reads: keep them as they are.</extracomment>
        <translation>%1 heeft vóór am of pm een uur dat niet 1 tot en met 12 is</translation>
    </message>
    <message>
        <source>%1 has hours beyond 23</source>
        <translation>%1 heeft uren boven 23</translation>
    </message>
    <message>
        <source>time of day %1</source>
        <extracomment>%1 is the time of day given, in quotes, as in: time of day &quot;25:00&quot; has hours beyond 23</extracomment>
        <translation>tijdstip %1</translation>
    </message>
    <message>
        <source>Start the countdown, as GO! does.</source>
        <extracomment>GO! is the window&apos;s button: say it as the button says it.</extracomment>
        <translation>Start het aftellen, zoals GA!</translation>
    </message>
    <message>
        <source>Hold the countdown, as PAUSE does.</source>
        <extracomment>PAUSE is the window&apos;s button: say it as the button says it.</extracomment>
        <translation>Pauzeert het aftellen, zoals PAUZE.</translation>
    </message>
    <message>
        <source>Put the set time back, as RESET does.</source>
        <extracomment>RESET is the window&apos;s button: say it as the button says it.</extracomment>
        <translation>Zet de ingestelde tijd terug, zoals RESET.</translation>
    </message>
    <message>
        <source>Open the Timer Console.</source>
        <translation>Opent de timerconsole.</translation>
    </message>
    <message>
        <source>End the timer, as EXIT does.</source>
        <extracomment>EXIT is the window&apos;s button: say it as the button says it.</extracomment>
        <translation>Beëindigt de timer, zoals EINDE.</translation>
    </message>
    <message>
        <source>Make the agenda&apos;s next segment ready; nothing after the last.</source>
        <translation>Zet het volgende onderdeel van de agenda klaar; na het laatste niets.</translation>
    </message>
    <message>
        <source>Make the agenda&apos;s previous segment ready; nothing before the first.</source>
        <translation>Zet het vorige onderdeel van de agenda klaar; vóór het eerste niets.</translation>
    </message>
    <message>
        <source>A countdown timer on the desktop. One timer runs per settings folder (the program&apos;s own, or ~/.config/vandrelix-timer for an installed package): when it runs already, the options are handed to it, and a start with none brings it to the front.</source>
        <extracomment>The path ~/.config/vandrelix-timer stays as it is.</extracomment>
        <translation>Een afteltimer voor het bureaublad. Per instellingenmap draait één timer (die van het programma zelf, of ~/.config/vandrelix-timer bij een geïnstalleerd pakket): draait hij al, dan krijgt hij de opties door, en een start zonder opties haalt hem naar voren.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Toont deze hulp en stopt.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Toont de versie en stopt.</translation>
    </message>
    <message>
        <source>Read Timer.ini as the timer would and print, one line each, every value that does not read in its form and what it reads as, every section or key the timer never reads, whether the settings folder can be written, and whether a sound device and each cue can be played; exit code 0 when all is well, 1 otherwise. Changes nothing and reaches no running timer.</source>
        <extracomment>Timer.ini is the settings file&apos;s name: keep it.</extracomment>
        <translation>Leest Timer.ini zoals de timer dat doet en toont, elk op een eigen regel, elke waarde die niet in haar vorm te lezen is en hoe ze wordt gelezen, elke sectie of sleutel die de timer nooit leest, of de instellingenmap schrijfbaar is, en of een geluidsapparaat en elk signaalgeluid kunnen worden afgespeeld; afsluitcode 0 als alles in orde is, anders 1. Wijzigt niets en bereikt geen lopende timer.</translation>
    </message>
    <message>
        <source>Count down to this time of day and start at once: 14:30, 14:30:15, 2:30pm or &quot;2:30 pm&quot;; today while it is still ahead, else tomorrow. PAUSE holds the time shown, GO goes on to the same end, RESET returns to the set time.</source>
        <extracomment>The times of day are what the program reads: keep them as they are. PAUSE, GO and RESET are the window&apos;s buttons.</extracomment>
        <translation>Telt af tot dit tijdstip en start meteen: 14:30, 14:30:15, 2:30pm of &quot;2:30 pm&quot;; vandaag zolang het nog moet komen, anders morgen. PAUZE houdt de getoonde tijd vast, GA! gaat door naar hetzelfde einde, RESET keert terug naar de ingestelde tijd.</translation>
    </message>
    <message>
        <source>Show TEXT to the speaker with the time (one line, at most 120 characters), or stock message 1 to 9 of Timer.ini&apos;s [Messages] by its number; --message= hides it.</source>
        <extracomment>TEXT names the option&apos;s value, and --message= is the option: keep them. Timer.ini and [Messages] are the settings file and its section: keep them too.</extracomment>
        <translation>Toont TEXT bij de tijd aan de spreker (één regel, hoogstens 120 tekens), of via het nummer vast bericht 1 tot en met 9 uit [Messages] in Timer.ini; --message= verbergt het.</translation>
    </message>
    <message>
        <source>With --message: the message flashes for 5 seconds.</source>
        <extracomment>--message is the option: keep it.</extracomment>
        <translation>Met --message: het bericht knippert 5 seconden lang.</translation>
    </message>
    <message>
        <source>Add DURATION to the remaining time, or take it away with a minus: --add=1m, --add=-30s, --add=+1:00. The set time stays.</source>
        <extracomment>DURATION names the option&apos;s value, and the examples are what the program reads: keep them as they are.</extracomment>
        <translation>Telt DURATION op bij de resterende tijd, of trekt het ervan af met een min: --add=1m, --add=-30s, --add=+1:00. De ingestelde tijd blijft.</translation>
    </message>
    <message>
        <source>Load the agenda in FILE, a CSV table of segments, in place of the one loaded, ready at its first segment; a file that does not read is refused with a line for each fault and changes nothing.</source>
        <extracomment>FILE names the option&apos;s value: keep it.</extracomment>
        <translation>Laadt de agenda in FILE, een CSV-tabel met onderdelen, in plaats van de geladen agenda, klaar bij het eerste onderdeel; een bestand dat niet te lezen is, wordt geweigerd met een regel per fout en verandert niets.</translation>
    </message>
    <message>
        <source>Make the agenda&apos;s segment N ready, 1 for the first.</source>
        <extracomment>N names the option&apos;s value: keep it.</extracomment>
        <translation>Zet onderdeel N van de agenda klaar, 1 voor het eerste.</translation>
    </message>
    <message>
        <source>Print the report of the running timer&apos;s agenda as CSV, a row for each run of a segment, planned against actual; exit code 1 when no agenda is loaded. Starts none.</source>
        <translation>Toont het verslag van de agenda van de lopende timer als CSV, een rij per keer dat een onderdeel liep, gepland tegenover werkelijk; afsluitcode 1 als er geen agenda geladen is. Start geen timer.</translation>
    </message>
    <message>
        <source>Print the state and remaining time of the running timer, as in &quot;running 0:12:34&quot;, or past zero the time over, as in &quot;overtime 0:01:23&quot; or &quot;paused +0:01:23&quot;, then, in the caution, warning or overtime stage, a line such as &quot;stage warning&quot;, and while an agenda is loaded a line such as &quot;segment 2/5 Questions&quot;; starts none.</source>
        <extracomment>The lines in quotes are what --status prints, the same in every language: keep them as they are.</extracomment>
        <translation>Toont de toestand en de resterende tijd van de lopende timer, zoals &quot;running 0:12:34&quot;, of na nul de overschreden tijd, zoals &quot;overtime 0:01:23&quot; of &quot;paused +0:01:23&quot;, dan in de voorwaarschuwings-, waarschuwings- of overtijdfase een regel zoals &quot;stage warning&quot;, en zolang er een agenda geladen is een regel zoals &quot;segment 2/5 Questions&quot;; start geen timer.</translation>
    </message>
    <message>
        <source>Serve the running timer&apos;s page, on PORT when given as --web=PORT (8765 unless Timer.ini names another), to this computer only; prints the address and the control token, the control link ready to open, and the message link, which may only show and hide messages.</source>
        <extracomment>PORT names the option&apos;s value, --web=PORT is the option, and Timer.ini the settings file: keep them.</extracomment>
        <translation>Biedt de pagina van de lopende timer alleen aan deze computer aan, op PORT als die als --web=PORT is gegeven (8765 tenzij Timer.ini een andere noemt); toont het adres en het bedieningstoken, de bedieningslink klaar om te openen, en de berichtlink, die alleen berichten mag tonen en verbergen.</translation>
    </message>
    <message>
        <source>As --web, listening on every network interface, so a phone or another computer can open the page.</source>
        <extracomment>--web is the option: keep it.</extracomment>
        <translation>Zoals --web, maar luisterend op elke netwerkinterface, zodat een telefoon of een andere computer de pagina kan openen.</translation>
    </message>
    <message>
        <source>Set the countdown to this time and start it: 5 (minutes), 5:30, 1:05:30, 90s, 10m, &quot;5 min&quot;, 1h30m, 1h30, 1.5h or &quot;1 hour 5 minutes 30 seconds&quot;; 0:00:01 to 23:59:59.</source>
        <extracomment>The times are what the program reads: keep them as they are.</extracomment>
        <translation>Zet het aftellen op deze tijd en start het: 5 (minuten), 5:30, 1:05:30, 90s, 10m, &quot;5 min&quot;, 1h30m, 1h30, 1.5h of &quot;1 hour 5 minutes 30 seconds&quot;; 0:00:01 tot en met 23:59:59.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <extracomment>%1 is the option given, in quotes.</extracomment>
        <translation>onbekende optie %1</translation>
    </message>
    <message>
        <source>the agenda file&apos;s name is empty</source>
        <translation>de naam van het agendabestand is leeg</translation>
    </message>
    <message>
        <source>segment %1 is not a segment&apos;s number; give 1 for the first</source>
        <translation>onderdeel %1 is geen nummer van een onderdeel; geef 1 voor het eerste</translation>
    </message>
    <message>
        <source>web port %1 is not a port; give a number from 1 to 65535</source>
        <translation>webpoort %1 is geen poort; geef een getal van 1 tot en met 65535</translation>
    </message>
    <message>
        <source>cannot show %1: %2</source>
        <extracomment>%1 is the message given, in quotes; %2 why it cannot be shown.</extracomment>
        <translation>kan %1 niet tonen: %2</translation>
    </message>
    <message>
        <source>%1 goes with a message: %2</source>
        <extracomment>%1 is an option, %2 the options to give: they stay as they are.</extracomment>
        <translation>%1 hoort bij een bericht: %2</translation>
    </message>
    <message>
        <source>two times given (%1 and %2); give at most one</source>
        <translation>twee tijden gegeven (%1 en %2); geef er hoogstens één</translation>
    </message>
    <message>
        <source>a time and %1 given; give one of them</source>
        <extracomment>%1 is the option, which stays as it is.</extracomment>
        <translation>een tijd en %1 gegeven; geef er één van</translation>
    </message>
    <message>
        <source>the running timer did not take %1: %2</source>
        <extracomment>%1 is the name of the call on the session bus, which stays as it is; %2 the timer&apos;s answer.</extracomment>
        <translation>de lopende timer heeft %1 niet aangenomen: %2</translation>
    </message>
    <message>
        <source>the running timer did not say how it stands</source>
        <translation>de lopende timer heeft zijn toestand niet gemeld</translation>
    </message>
    <message>
        <source>stock message %1 is empty; set it in %2&apos;s %3</source>
        <extracomment>%1 is the message&apos;s number; %2 the settings file and %3 its section, which stay as they are.</extracomment>
        <translation>vast bericht %1 is leeg; stel het in bij %3 in %2</translation>
    </message>
    <message>
        <source>stock message %1 cannot be shown: %2</source>
        <translation>vast bericht %1 kan niet worden getoond: %2</translation>
    </message>
    <message>
        <source>a timer already runs in this program&apos;s folder but cannot be reached</source>
        <translation>er draait al een timer in de map van dit programma, maar die is niet bereikbaar</translation>
    </message>
    <message>
        <source>no timer is running in this program&apos;s folder</source>
        <translation>er draait geen timer in de map van dit programma</translation>
    </message>
    <message>
        <source>no running timer could be reached (no session bus)</source>
        <translation>geen lopende timer bereikbaar (geen sessiebus)</translation>
    </message>
    <message>
        <source>%1; starting one here</source>
        <extracomment>%1 says that no running timer could be reached.</extracomment>
        <translation>%1; hier wordt er een gestart</translation>
    </message>
    <message>
        <source>%1 must lie between 0:00:01 and 23:59:59</source>
        <translation>%1 moet tussen 0:00:01 en 23:59:59 liggen</translation>
    </message>
    <message>
        <source>the time is empty</source>
        <translation>de tijd is leeg</translation>
    </message>
    <message>
        <source>%1 is negative</source>
        <translation>%1 is negatief</translation>
    </message>
    <message>
        <source>%1 is not a whole number of seconds</source>
        <translation>%1 is geen geheel aantal seconden</translation>
    </message>
    <message>
        <source>%1 is not a time</source>
        <extracomment>%1 names the text given: time &quot;5:75x&quot;, or an agenda file&apos;s column and cell, as in: duration &quot;5:75x&quot;</extracomment>
        <translation>%1 is geen tijd</translation>
    </message>
    <message>
        <source>%1; write 5, 5:30, 1:05:30, 90s, 10m or 1h30m</source>
        <extracomment>%1 is a fault, as in: time &quot;5:75x&quot; is not a time. The forms are what the program reads: keep them as they are.</extracomment>
        <translation>%1; schrijf 5, 5:30, 1:05:30, 90s, 10m of 1h30m</translation>
    </message>
    <message>
        <source>time %1</source>
        <extracomment>%1 is the time given, in quotes, as in: time &quot;5:75&quot; has seconds beyond 59</extracomment>
        <translation>tijd %1</translation>
    </message>
    <message>
        <source>cannot add %1: %2</source>
        <translation>kan %1 niet optellen: %2</translation>
    </message>
</context>
<context>
    <name>Forms</name>
    <message>
        <source>%1 - ActiveX Control<byte value="xd"/>
Written for %2 by its developers<byte value="xd"/>
Copyright (c) the %2 developers</source>
        <extracomment>A control&apos;s about box: %1 is the control&apos;s name, %2 the program&apos;s.</extracomment>
        <translation>%1 - ActiveX-besturingselement<byte value="xd"/>
Voor %2 geschreven door de ontwikkelaars<byte value="xd"/>
Copyright (c) de ontwikkelaars van %2</translation>
    </message>
    <message>
        <source>%1 has no %2</source>
        <extracomment>A module without its entry: %1 is the library&apos;s path, %2 the entry&apos;s name.</extracomment>
        <translation>%1 heeft geen %2</translation>
    </message>
    <message>
        <source>no %1 beside the program</source>
        <extracomment>A module not found: %1 is the library&apos;s file name.</extracomment>
        <translation>geen %1 naast het programma</translation>
    </message>
    <message>
        <source>cannot show the timer: no X server answers and no Wayland session runs</source>
        <translation>kan de timer niet tonen: er antwoordt geen X-server en er draait geen Wayland-sessie</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>cannot count to %1: it is now or less than a second ahead</source>
        <extracomment>the time of day asked for, as 14:30:00</extracomment>
        <translation>kan niet aftellen tot %1: dat is nu of minder dan een seconde vooruit</translation>
    </message>
    <message>
        <source>cannot count to %1: it is more than 23:59:59 ahead</source>
        <extracomment>the time of day asked for, as 14:30:00</extracomment>
        <translation>kan niet aftellen tot %1: dat ligt meer dan 23:59:59 vooruit</translation>
    </message>
    <message>
        <source>right-click to show console</source>
        <translation>rechtsklik om de console te tonen</translation>
    </message>
    <message>
        <source>+%1 over</source>
        <extracomment>the agenda runs later than planned by this time</extracomment>
        <translation>+%1 achter</translation>
    </message>
    <message>
        <source>%1 under</source>
        <extracomment>the agenda runs earlier than planned by this time</extracomment>
        <translation>%1 voor</translation>
    </message>
    <message>
        <source>on time</source>
        <extracomment>the agenda runs as planned</extracomment>
        <translation>op schema</translation>
    </message>
    <message>
        <source>Segment</source>
        <extracomment>the name a screen reader gives the line with the agenda&apos;s segment now running</extracomment>
        <translation>Onderdeel</translation>
    </message>
    <message>
        <source>Next segment</source>
        <extracomment>the name a screen reader gives the line with the segment after it</extracomment>
        <translation>Volgend onderdeel</translation>
    </message>
    <message>
        <source>Over or under</source>
        <extracomment>the name a screen reader gives the line with how far the agenda runs ahead or behind</extracomment>
        <translation>Afwijking van het schema</translation>
    </message>
    <message>
        <source>Next: %1 %2</source>
        <extracomment>the next segment&apos;s title, then how long it is planned to run</extracomment>
        <translation>Volgende: %1 %2</translation>
    </message>
    <message>
        <source>%1 (%2 of %3) — next: %4</source>
        <extracomment>the segment&apos;s title, its number, how many there are, and the next one&apos;s title</extracomment>
        <translation>%1 (%2 van %3) — volgende: %4</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <extracomment>the segment&apos;s title, its number and how many there are</extracomment>
        <translation>%1 (%2 van %3)</translation>
    </message>
    <message>
        <source>TIME&apos;S UP!</source>
        <extracomment>the title of the box that pops up as the countdown reaches zero</extracomment>
        <translation>TIJD IS OM!</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>the strip&apos;s button that ends the program</extracomment>
        <translation>EINDE</translation>
    </message>
    <message>
        <source>GO!</source>
        <extracomment>the strip&apos;s button that starts the countdown</extracomment>
        <translation>GA!</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <extracomment>the strip&apos;s button that pauses the countdown</extracomment>
        <translation>PAUZE</translation>
    </message>
    <message>
        <source>RESET</source>
        <extracomment>the strip&apos;s button that sets the countdown back to its start time</extracomment>
        <translation>RESET</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Altijd bovenop</translation>
    </message>
    <message>
        <source>Full Screen mode</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Sticky</source>
        <extracomment>the strip snaps to the screen&apos;s edges as it is dragged near them</extracomment>
        <translation>Aan randen vastklikken</translation>
    </message>
    <message>
        <source>Shhhhh!</source>
        <extracomment>turns the cues off: no sound at all</extracomment>
        <translation>Sssst!</translation>
    </message>
    <message>
        <source>Count past zero</source>
        <extracomment>at zero the countdown goes on counting the time over</extracomment>
        <translation>Doortellen na nul</translation>
    </message>
    <message>
        <source>Signals</source>
        <extracomment>a submenu: the caution stage and the flash at zero</extracomment>
        <translation>Signalen</translation>
    </message>
    <message>
        <source>No flash</source>
        <translation>Niet knipperen</translation>
    </message>
    <message>
        <source>Flash at zero</source>
        <extracomment>the time flashes as the countdown reaches zero</extracomment>
        <translation>Knipperen bij nul</translation>
    </message>
    <message>
        <source>Flash over time</source>
        <extracomment>the time flashes while it counts past zero</extracomment>
        <translation>Knipperen in overtijd</translation>
    </message>
    <message>
        <source>Strip size</source>
        <translation>Strookgrootte</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>a size of the strip, in per cent of its own</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Bedieningspaneel</translation>
    </message>
    <message>
        <source>Count to a time of day…</source>
        <translation>Aftellen tot een tijdstip…</translation>
    </message>
    <message>
        <source>Agenda</source>
        <extracomment>the list of segments run one after another: a submenu, and its messages&apos; title</extracomment>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Open…</source>
        <extracomment>opens an agenda file</extracomment>
        <translation>Openen…</translation>
    </message>
    <message>
        <source>Edit…</source>
        <extracomment>edits the agenda as a table</extracomment>
        <translation>Bewerken…</translation>
    </message>
    <message>
        <source>Close agenda</source>
        <translation>Agenda sluiten</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>goes on to the agenda&apos;s next segment</extracomment>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>goes back to the agenda&apos;s previous segment</extracomment>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Save report</source>
        <extracomment>saves the agenda&apos;s planned against actual times</extracomment>
        <translation>Verslag opslaan</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Open agenda</source>
        <translation>Agenda openen</translation>
    </message>
    <message>
        <source>Agenda (*.csv);;All files (*)</source>
        <translation>Agenda (*.csv);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Caution at %1</source>
        <extracomment>the caution stage, which comes at this time left; the time is as 5:00 or 1:30:00</extracomment>
        <translation>Voorwaarschuwing bij %1</translation>
    </message>
    <message>
        <source>The report was written to %1</source>
        <translation>Het verslag is geschreven naar %1</translation>
    </message>
    <message>
        <source>The report was not written: %1</source>
        <translation>Het verslag is niet geschreven: %1</translation>
    </message>
    <message>
        <source>caution</source>
        <extracomment>the countdown&apos;s stage as a screen reader tells it: the caution time has come</extracomment>
        <translation>voorwaarschuwing</translation>
    </message>
    <message>
        <source>warning</source>
        <extracomment>the countdown&apos;s stage as a screen reader tells it: the warning time has come</extracomment>
        <translation>waarschuwing</translation>
    </message>
    <message>
        <source>overtime</source>
        <extracomment>the countdown&apos;s stage as a screen reader tells it: counting past zero</extracomment>
        <translation>overtijd</translation>
    </message>
    <message>
        <source>the message is empty</source>
        <translation>het bericht is leeg</translation>
    </message>
    <message>
        <source>the message has %1 characters; at most %2 are shown</source>
        <extracomment>%1 is always more than %2, the most a message may have</extracomment>
        <translation>het bericht heeft %1 tekens; er worden er hoogstens %2 getoond</translation>
    </message>
    <message>
        <source>the message must be one line, without control characters</source>
        <translation>het bericht moet één regel zijn, zonder stuurtekens</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>en</source>
        <extracomment>The page&apos;s language as HTML names it (de, pt-BR): the code of this translation.</extracomment>
        <translation>nl</translation>
    </message>
    <message>
        <source>Segment</source>
        <extracomment>Header of the agenda&apos;s table: the segment&apos;s title.</extracomment>
        <translation>Onderdeel</translation>
    </message>
    <message>
        <source>Planned</source>
        <extracomment>Header of the agenda&apos;s table: the time the segment was given.</extracomment>
        <translation>Gepland</translation>
    </message>
    <message>
        <source>Actual</source>
        <extracomment>Header of the agenda&apos;s table: the time each run took, and from when to when.</extracomment>
        <translation>Werkelijk</translation>
    </message>
    <message>
        <source>Over/under</source>
        <extracomment>Header of the agenda&apos;s table: how far each run went over (+) or under (-) its time.</extracomment>
        <translation>Afwijking</translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>Header of the agenda&apos;s table: the segment&apos;s note.</extracomment>
        <translation>Notitie</translation>
    </message>
    <message>
        <source>Message to the speaker</source>
        <translation>Bericht aan de spreker</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Button: sends the message typed beside it to the speaker&apos;s screen.</extracomment>
        <translation>Versturen</translation>
    </message>
    <message>
        <source>flash</source>
        <extracomment>Check box: the message flashes as it appears.</extracomment>
        <translation>knipperen</translation>
    </message>
    <message>
        <source>take the message away</source>
        <translation>het bericht weghalen</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>Button: takes the message off the speaker&apos;s screen.</extracomment>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>Button: makes the agenda&apos;s previous segment ready.</extracomment>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button: makes the agenda&apos;s next segment ready.</extracomment>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Segment to make ready</source>
        <translation>Onderdeel om klaar te zetten</translation>
    </message>
    <message>
        <source>make this segment ready</source>
        <translation>dit onderdeel klaarzetten</translation>
    </message>
    <message>
        <source>Make ready</source>
        <extracomment>Button: makes the segment chosen beside it ready to run.</extracomment>
        <translation>Klaarzetten</translation>
    </message>
    <message>
        <source>GO!</source>
        <extracomment>Button: starts the countdown.</extracomment>
        <translation>GA!</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <extracomment>Button: pauses the countdown.</extracomment>
        <translation>PAUZE</translation>
    </message>
    <message>
        <source>RESET</source>
        <extracomment>Button: sets the countdown back to its set time.</extracomment>
        <translation>RESET</translation>
    </message>
    <message>
        <source>one minute less</source>
        <translation>één minuut minder</translation>
    </message>
    <message>
        <source>one minute more</source>
        <translation>één minuut meer</translation>
    </message>
    <message>
        <source>Time of day to count to</source>
        <translation>Tijdstip om tot af te tellen</translation>
    </message>
    <message>
        <source>count down to this time of day</source>
        <translation>aftellen tot dit tijdstip</translation>
    </message>
    <message>
        <source>Count to</source>
        <extracomment>Button: counts down to the time of day given beside it.</extracomment>
        <translation>Aftellen tot</translation>
    </message>
    <message>
        <source>until {time}</source>
        <extracomment>Under the time: the time of day the countdown ends at. Keep {time}.</extracomment>
        <translation>tot {time}</translation>
    </message>
    <message>
        <source>dismissed {time}</source>
        <extracomment>Under the message: when the speaker dismissed it. Keep {time}.</extracomment>
        <translation>weggeklikt om {time}</translation>
    </message>
    <message>
        <source>{n} of {count}: {title}</source>
        <extracomment>The agenda&apos;s current segment: its number, how many there are, its title. Keep the names in braces.</extracomment>
        <translation>{n} van {count}: {title}</translation>
    </message>
    <message>
        <source>over/under {time}</source>
        <extracomment>How far the agenda runs over (+) or under (-) its plan so far. Keep {time}.</extracomment>
        <translation>afwijking {time}</translation>
    </message>
    <message>
        <source>No live connection to the timer (too many viewers, or it stopped); trying again.</source>
        <translation>Geen live verbinding met de timer (te veel kijkers, of hij is gestopt); er wordt opnieuw geprobeerd.</translation>
    </message>
    <message>
        <source>Connection to the timer lost; trying again.</source>
        <translation>Verbinding met de timer verbroken; er wordt opnieuw geprobeerd.</translation>
    </message>
    <message>
        <source>The timer could not be reached.</source>
        <translation>De timer kon niet worden bereikt.</translation>
    </message>
    <message>
        <source>The message token of this link is not this timer&apos;s, so this page only shows the time.</source>
        <translation>Het berichttoken van deze link hoort niet bij deze timer, dus deze pagina toont alleen de tijd.</translation>
    </message>
    <message>
        <source>The control token of this link is not this timer&apos;s, so this page only shows the time.</source>
        <translation>Het bedieningstoken van deze link hoort niet bij deze timer, dus deze pagina toont alleen de tijd.</translation>
    </message>
</context>
<context>
    <name>Prefs</name>
    <message>
        <source> Timer Console</source>
        <extracomment>The console&apos;s window title; keep the blank before it.</extracomment>
        <translation> Timerconsole</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Uren</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Seconden</translation>
    </message>
    <message>
        <source>message displayed when timer is paused</source>
        <translation>bericht dat wordt getoond als de timer gepauzeerd is</translation>
    </message>
    <message>
        <source>minutes left when warning is sounded</source>
        <translation>resterende minuten bij het waarschuwingssignaal</translation>
    </message>
    <message>
        <source>seconds left when warning is sounded</source>
        <translation>resterende seconden bij het waarschuwingssignaal</translation>
    </message>
    <message>
        <source>hours left when warning is sounded</source>
        <translation>resterende uren bij het waarschuwingssignaal</translation>
    </message>
    <message>
        <source>Sound Warning At</source>
        <extracomment>&quot;Sound&quot; as a verb: the check box standing as the warning frame&apos;s caption; the three time fields follow.</extracomment>
        <translation>Waarschuwing bij</translation>
    </message>
    <message>
        <source>sound warning at specified time</source>
        <translation>waarschuwingssignaal geven op de opgegeven tijd</translation>
    </message>
    <message>
        <source>standard message displayed when timer reaches zero</source>
        <translation>standaardbericht dat wordt getoond als de timer nul bereikt</translation>
    </message>
    <message>
        <source>by %1</source>
        <extracomment>The credit under the program&apos;s name on the console&apos;s banner; %1 is the maker&apos;s name.</extracomment>
        <translation>door %1</translation>
    </message>
    <message>
        <source>Countdown From </source>
        <extracomment>The frame around the set time&apos;s three fields; keep the blank after it.</extracomment>
        <translation>Aftellen vanaf </translation>
    </message>
    <message>
        <source>set seconds</source>
        <translation>seconden instellen</translation>
    </message>
    <message>
        <source>set minutes</source>
        <translation>minuten instellen</translation>
    </message>
    <message>
        <source>set hours</source>
        <translation>uren instellen</translation>
    </message>
    <message>
        <source>custom popup message</source>
        <translation>eigen pop-upbericht</translation>
    </message>
    <message>
        <source>Popup message at times-up:</source>
        <translation>Pop-upbericht bij afloop:</translation>
    </message>
    <message>
        <source>popup a message after time has elapsed</source>
        <translation>een pop-upbericht tonen als de tijd verstreken is</translation>
    </message>
    <message>
        <source>Pause message:</source>
        <translation>Pauzebericht:</translation>
    </message>
    <message>
        <source>Time&apos;s up message:</source>
        <translation>Bericht bij afloop:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A time field&apos;s accessible name: %1 is its frame&apos;s caption, %2 the caption beside it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Opslaan</translation>
    </message>
    <message>
        <source>Visit My Website</source>
        <extracomment>A link on the console&apos;s banner that opens the program&apos;s website.</extracomment>
        <translation>Mijn website</translation>
    </message>
    <message>
        <source>E-mail Me</source>
        <extracomment>A link on the console&apos;s banner that writes an e-mail to the program&apos;s developers.</extracomment>
        <translation>Mail mij</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>TIME&apos;S UP!</source>
        <translation>TIJD IS OM!</translation>
    </message>
    <message>
        <source>PAUSED</source>
        <translation>GEPAUZEERD</translation>
    </message>
    <message>
        <source>Your time has expired!</source>
        <translation>Uw tijd is verstreken!</translation>
    </message>
    <message>
        <source>Wrap up, please</source>
        <translation>Graag afronden</translation>
    </message>
    <message>
        <source>Five minutes left</source>
        <translation>Nog vijf minuten</translation>
    </message>
    <message>
        <source>Time for questions</source>
        <translation>Tijd voor vragen</translation>
    </message>
    <message>
        <source>Please speak up</source>
        <translation>Graag wat luider</translation>
    </message>
    <message>
        <source>Please slow down</source>
        <translation>Graag wat langzamer</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>too many connections; try again later</source>
        <translation>te veel verbindingen; probeer het later opnieuw</translation>
    </message>
    <message>
        <source>too many connections from one address; try again later</source>
        <translation>te veel verbindingen vanaf één adres; probeer het later opnieuw</translation>
    </message>
    <message>
        <source>no such page</source>
        <translation>pagina bestaat niet</translation>
    </message>
    <message>
        <source>no protocol upgrades here</source>
        <translation>hier geen protocolupgrades</translation>
    </message>
    <message>
        <source>this server answers only to its own loopback address</source>
        <translation>deze server antwoordt alleen op zijn eigen loopbackadres</translation>
    </message>
    <message>
        <source>this server answers only to this machine&apos;s own names and addresses</source>
        <translation>deze server antwoordt alleen op de eigen namen en adressen van deze computer</translation>
    </message>
    <message>
        <source>method not allowed here</source>
        <translation>methode hier niet toegestaan</translation>
    </message>
    <message>
        <source>requests from other sites are refused</source>
        <translation>verzoeken van andere sites worden geweigerd</translation>
    </message>
    <message>
        <source>the message token only shows and hides messages</source>
        <translation>het berichttoken kan alleen berichten tonen en verbergen</translation>
    </message>
    <message>
        <source>the control token is missing or wrong</source>
        <translation>het bedieningstoken ontbreekt of is onjuist</translation>
    </message>
    <message>
        <source>the control or message token is missing or wrong</source>
        <translation>het bedienings- of berichttoken ontbreekt of is onjuist</translation>
    </message>
    <message>
        <source>give the seconds to add as /add?seconds=N, a whole number</source>
        <extracomment>Keep /add?seconds=N as it is.</extracomment>
        <translation>geef de op te tellen seconden als /add?seconds=N, een geheel getal</translation>
    </message>
    <message>
        <source>give the time of day to count to as /until?time=HH:MM</source>
        <extracomment>Keep /until?time=HH:MM as it is.</extracomment>
        <translation>geef het tijdstip om tot af te tellen als /until?time=HH:MM</translation>
    </message>
    <message>
        <source>give the segment to make ready as /segment?n=N, from 1</source>
        <extracomment>Keep /segment?n=N as it is.</extracomment>
        <translation>geef het klaar te zetten onderdeel als /segment?n=N, vanaf 1</translation>
    </message>
    <message>
        <source>give /message?flash=1 to flash the message, or no query</source>
        <extracomment>Keep /message?flash=1 as it is.</extracomment>
        <translation>geef /message?flash=1 om het bericht te laten knipperen, of geen query</translation>
    </message>
    <message>
        <source>send the message as Content-Type: text/plain; charset=utf-8</source>
        <extracomment>Keep Content-Type: text/plain; charset=utf-8 as it is.</extracomment>
        <translation>verstuur het bericht als Content-Type: text/plain; charset=utf-8</translation>
    </message>
    <message>
        <source>cannot serve the page: %1</source>
        <extracomment>%1 why the program&apos;s web module cannot be opened.</extracomment>
        <translation>kan de pagina niet aanbieden: %1</translation>
    </message>
    <message>
        <source>%1; the timer runs without it</source>
        <extracomment>After the program&apos;s name at start: %1 why the page cannot be served.</extracomment>
        <translation>%1; de timer draait verder zonder de pagina</translation>
    </message>
    <message>
        <source>no agenda is loaded</source>
        <translation>er is geen agenda geladen</translation>
    </message>
    <message>
        <source>every interface</source>
        <extracomment>Where the page is served, in place of an address: on all of the machine&apos;s networks.</extracomment>
        <translation>alle interfaces</translation>
    </message>
    <message>
        <source>cannot serve the page on %1 port %2: %3</source>
        <extracomment>%1 the address or &quot;every interface&quot;, %2 the port, %3 the system&apos;s reason.</extracomment>
        <translation>kan de pagina niet aanbieden op %1, poort %2: %3</translation>
    </message>
    <message>
        <source>; it is still served on %1 port %2</source>
        <extracomment>Follows the reason a port was not had: %1 the address or &quot;every interface&quot;, %2 the port.</extracomment>
        <translation>; ze wordt nog steeds aangeboden op %1, poort %2</translation>
    </message>
    <message>
        <source>too many messages at once on one connection; wait a moment</source>
        <translation>te veel berichten tegelijk op één verbinding; wacht even</translation>
    </message>
</context>
<context>
    <name>countdown::AgendaEditor</name>
    <message>
        <source>%1 of segment %2</source>
        <extracomment>a cell being typed in: its column&apos;s name, then its row&apos;s number</extracomment>
        <translation>%1 van onderdeel %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>what a button does, then its key</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Niet opgeslagen: %1</translation>
    </message>
    <message>
        <source>New agenda</source>
        <translation>Nieuwe agenda</translation>
    </message>
    <message>
        <source>Agenda %1</source>
        <translation>Agenda %1</translation>
    </message>
    <message>
        <source>A row for each segment, run one after another from the top.</source>
        <translation>Een rij per onderdeel, van boven naar beneden na elkaar afgewerkt.</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Onderdelen</translation>
    </message>
    <message>
        <source>Type to edit a cell. Insert adds a row, Delete removes one, Alt+Up and Alt+Down move it.</source>
        <translation>Typ om een cel te bewerken. Insert voegt een rij toe, Delete verwijdert er een, Alt+pijl-omhoog en Alt+pijl-omlaag verplaatsen hem.</translation>
    </message>
    <message>
        <source>Table corner</source>
        <translation>Tabelhoek</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Toevoegen</translation>
    </message>
    <message>
        <source>Add segment</source>
        <translation>Onderdeel toevoegen</translation>
    </message>
    <message>
        <source>Add a segment below the selected one</source>
        <translation>Een onderdeel toevoegen onder het geselecteerde</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>Remove segment</source>
        <translation>Onderdeel verwijderen</translation>
    </message>
    <message>
        <source>Remove the selected segment</source>
        <translation>Het geselecteerde onderdeel verwijderen</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Omh&amp;oog</translation>
    </message>
    <message>
        <source>Move segment up</source>
        <translation>Onderdeel omhoog verplaatsen</translation>
    </message>
    <message>
        <source>Move the selected segment up</source>
        <translation>Het geselecteerde onderdeel omhoog verplaatsen</translation>
    </message>
    <message>
        <source>Move &amp;down</source>
        <translation>Om&amp;laag</translation>
    </message>
    <message>
        <source>Move segment down</source>
        <translation>Onderdeel omlaag verplaatsen</translation>
    </message>
    <message>
        <source>Move the selected segment down</source>
        <translation>Het geselecteerde onderdeel omlaag verplaatsen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save the agenda and run it as it now is</source>
        <translation>De agenda opslaan en uitvoeren zoals ze nu is</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Opslaan &amp;als…</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Save the agenda to another file and run it</source>
        <translation>De agenda in een ander bestand opslaan en uitvoeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Sluiten zonder opslaan</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Save agenda as</source>
        <translation>Agenda opslaan als</translation>
    </message>
    <message>
        <source>Agenda (*.csv)</source>
        <translation>Agenda (*.csv)</translation>
    </message>
    <message>
        <source>No segments yet: Insert adds one.</source>
        <extracomment>Insert is the key</extracomment>
        <translation>Nog geen onderdelen: Insert voegt er een toe.</translation>
    </message>
</context>
<context>
    <name>countdown::AgendaTable</name>
    <message>
        <source>Duration or end</source>
        <extracomment>a column: how long a segment runs, or the time of day it ends</extracomment>
        <translation>Duur of einde</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>a column: the time left at which the warning comes</extracomment>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Caution</source>
        <extracomment>a column: the time left at which the caution comes</extracomment>
        <translation>Voorwaarschuwing</translation>
    </message>
    <message>
        <source>Then</source>
        <extracomment>a column: what happens at zero, wait for GO or go on to the next segment</extracomment>
        <translation>Daarna</translation>
    </message>
    <message>
        <source>Message</source>
        <extracomment>a column: the message shown to the speaker as the segment starts</extracomment>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notitie</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>How long the segment runs (5, 5:30, 1:05:30, 90s, 10m, 1h30m), or the time of day it runs to (until 14:30).</source>
        <extracomment>the forms the agenda file reads (90s, 10m, 1h30m, until) stay as they are</extracomment>
        <translation>Hoe lang het onderdeel duurt (5, 5:30, 1:05:30, 90s, 10m, 1h30m), of tot welk tijdstip het loopt (until 14:30).</translation>
    </message>
    <message>
        <source>When the warning comes; empty: the settings&apos; time.</source>
        <translation>Wanneer de waarschuwing komt; leeg: de tijd uit de instellingen.</translation>
    </message>
    <message>
        <source>When the caution comes; empty: the settings&apos; time.</source>
        <translation>Wanneer de voorwaarschuwing komt; leeg: de tijd uit de instellingen.</translation>
    </message>
    <message>
        <source>At zero: wait for GO, or go on to the next segment at once.</source>
        <extracomment>GO is the strip&apos;s button; the words the agenda file reads are wait and go</extracomment>
        <translation>Bij nul: wachten op GA! (wait), of meteen door naar het volgende onderdeel (go).</translation>
    </message>
    <message>
        <source>Shown to the speaker as the segment starts: one line, at most 120 characters.</source>
        <translation>Getoond aan de spreker als het onderdeel begint: één regel, hoogstens 120 tekens.</translation>
    </message>
    <message>
        <source>A note for the page&apos;s rundown.</source>
        <extracomment>the rundown is the agenda as the web page shows it</extracomment>
        <translation>Een notitie voor het draaiboek op de webpagina.</translation>
    </message>
    <message>
        <source>The segment&apos;s name.</source>
        <translation>De naam van het onderdeel.</translation>
    </message>
    <message>
        <source>row %1, %2: %3</source>
        <extracomment>the row&apos;s number, the column&apos;s name in lower case, then what is wrong with the cell</extracomment>
        <translation>rij %1, %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a cell as a screen reader reads it: its column&apos;s name, then its text</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>a cell with no text, as a screen reader reads it</extracomment>
        <translation>leeg</translation>
    </message>
    <message>
        <source>Segment %1</source>
        <extracomment>a row&apos;s header as a screen reader reads it</extracomment>
        <translation>Onderdeel %1</translation>
    </message>
</context>
<context>
    <name>countdown::CountToDialog</name>
    <message>
        <source>Count to a time of day</source>
        <translation>Aftellen tot een tijdstip</translation>
    </message>
    <message>
        <source>The countdown starts at once and ends the next time the clock shows this time: today if it is still ahead, otherwise tomorrow.</source>
        <translation>Het aftellen start meteen en eindigt de eerstvolgende keer dat de klok deze tijd aangeeft: vandaag als die nog moet komen, anders morgen.</translation>
    </message>
    <message>
        <source>Time of day</source>
        <translation>Tijdstip</translation>
    </message>
    <message>
        <source>The hours and minutes the clock shows.</source>
        <translation>De uren en minuten die de klok aangeeft.</translation>
    </message>
    <message>
        <source>&amp;Time of day:</source>
        <translation>&amp;Tijdstip:</translation>
    </message>
</context>
<context>
    <name>countdown::MessageLine</name>
    <message>
        <source>Message to the speaker</source>
        <translation>Bericht aan de spreker</translation>
    </message>
    <message>
        <source>click to dismiss</source>
        <translation>klik om te sluiten</translation>
    </message>
</context>
<context>
    <name>gxLabel</name>
    <message>
        <source>Unable to load &apos;%1&apos; : %2 (Error %3)</source>
        <extracomment>A link that cannot be opened: %1 is its address, %2 the reason, %3 the error&apos;s number.</extracomment>
        <translation>Kan &apos;%1&apos; niet laden: %2 (fout %3)</translation>
    </message>
</context>
</TS>
