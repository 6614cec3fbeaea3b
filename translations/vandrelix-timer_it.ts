<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Agenda</name>
    <message>
        <source>no agenda is loaded</source>
        <translation>nessuna scaletta è caricata</translation>
    </message>
    <message>
        <source>cannot write the report %1: %2</source>
        <extracomment>%1 is the report&apos;s file, with its path; %2 why it cannot be written.</extracomment>
        <translation>impossibile scrivere il resoconto %1: %2</translation>
    </message>
    <message>
        <source>an agenda has at least one segment</source>
        <translation>una scaletta ha almeno un punto</translation>
    </message>
    <message>
        <source>an agenda has at most %1 segments</source>
        <translation>una scaletta ha al massimo %1 punti</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <extracomment>%1 is the row&apos;s number; %2 why it is not a segment.</extracomment>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <source>%1: the file is larger than %2 KiB</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>%1: il file supera %2 KiB</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>%1 is the column&apos;s name, which stays as it is; %2 the cell&apos;s text in quotes, as in: duration &quot;2O:00&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>UTF-8 non valido</translation>
    </message>
    <message>
        <source>no %1</source>
        <extracomment>%1 is the title column&apos;s name, which stays as it is: the row has no title.</extracomment>
        <translation>manca %1</translation>
    </message>
    <message>
        <source>%1 is not %2 or %3</source>
        <extracomment>%1 names the column and its cell, as in: then &quot;later&quot;; %2 and %3 are the words the column takes, which stay as they are.</extracomment>
        <translation>%1 non è né %2 né %3</translation>
    </message>
    <message>
        <source>both %1 and %2 are filled</source>
        <extracomment>%1 and %2 are the columns&apos; names, which stay as they are.</extracomment>
        <translation>%1 e %2 sono entrambi compilati</translation>
    </message>
    <message>
        <source>neither %1 nor %2 is filled</source>
        <extracomment>%1 and %2 are the columns&apos; names, which stay as they are.</extracomment>
        <translation>né %1 né %2 è compilato</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <extracomment>%1 is the column&apos;s name, which stays as it is.</extracomment>
        <translation>%1 è vuoto</translation>
    </message>
    <message>
        <source>no header row</source>
        <translation>manca la riga di intestazione</translation>
    </message>
    <message>
        <source>more than %1 segments</source>
        <translation>più di %1 punti</translation>
    </message>
    <message>
        <source>no segments below the header</source>
        <translation>nessun punto sotto l&apos;intestazione</translation>
    </message>
    <message>
        <source>and %1 more fault</source>
        <extracomment>%1 is how many faults the lines above leave out.</extracomment>
        <translation>e %1 altro errore</translation>
    </message>
    <message>
        <source>and %1 more faults</source>
        <extracomment>%1 is how many faults the lines above leave out.</extracomment>
        <translation>e altri %1 errori</translation>
    </message>
    <message>
        <source>unknown column %1</source>
        <extracomment>%1 is the column&apos;s name as the file has it, in quotes.</extracomment>
        <translation>colonna sconosciuta %1</translation>
    </message>
    <message>
        <source>column %1 is named twice</source>
        <extracomment>%1 is the column&apos;s name as the file has it, in quotes.</extracomment>
        <translation>la colonna %1 compare due volte</translation>
    </message>
    <message>
        <source>no %1 column</source>
        <extracomment>%1 is the column&apos;s name, which stays as it is.</extracomment>
        <translation>manca la colonna %1</translation>
    </message>
    <message>
        <source>no %1 or %2 column</source>
        <extracomment>%1 and %2 are the columns&apos; names, which stay as they are.</extracomment>
        <translation>manca la colonna %1 o %2</translation>
    </message>
    <message>
        <source>%1 field where the header has %2</source>
        <extracomment>%1 is how many fields the row has, %2 how many the header has.</extracomment>
        <translation>%1 campo dove l&apos;intestazione ne ha %2</translation>
    </message>
    <message>
        <source>%1 fields where the header has %2</source>
        <extracomment>%1 is how many fields the row has, %2 how many the header has.</extracomment>
        <translation>%1 campi dove l&apos;intestazione ne ha %2</translation>
    </message>
    <message>
        <source>a value in column %1, which has no name</source>
        <extracomment>%1 is the column&apos;s number, from 1 at the left.</extracomment>
        <translation>un valore nella colonna %1, che non ha nome</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>%1: file inesistente</translation>
    </message>
    <message>
        <source>%1: not a file</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>%1: non è un file</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <extracomment>%1 is the file&apos;s name; %2 why it cannot be read.</extracomment>
        <translation>%1: impossibile leggere il file: %2</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <extracomment>%1 is the file&apos;s name; %2 why it cannot be saved.</extracomment>
        <translation>impossibile salvare %1: %2</translation>
    </message>
    <message>
        <source>a quote opened here is never closed</source>
        <translation>una virgoletta aperta qui non viene mai chiusa</translation>
    </message>
    <message>
        <source>text after a closing quote</source>
        <translation>testo dopo una virgoletta di chiusura</translation>
    </message>
    <message>
        <source>the agenda has no segment %1: it has 1 to %2</source>
        <translation>la scaletta non ha il punto %1: va da 1 a %2</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>no sound back end: %1: no cue sounds</source>
        <extracomment>%1 says why the sound module cannot be opened.</extracomment>
        <translation>nessun motore audio: %1: niente segnali acustici</translation>
    </message>
    <message>
        <source>no sound device: no cue sounds</source>
        <translation>nessun dispositivo audio: niente segnali acustici</translation>
    </message>
    <message>
        <source>sound device: %1</source>
        <extracomment>%1 is the sound device&apos;s name, as the system gives it.</extracomment>
        <translation>dispositivo audio: %1</translation>
    </message>
    <message>
        <source>cue %1 can be played</source>
        <extracomment>%1 is the cue&apos;s file, with its path.</extracomment>
        <translation>il segnale acustico %1 può essere riprodotto</translation>
    </message>
    <message>
        <source>cue %1 cannot be played: %2</source>
        <extracomment>%1 is the cue&apos;s file, with its path; %2 why it cannot be played.</extracomment>
        <translation>il segnale acustico %1 non può essere riprodotto: %2</translation>
    </message>
    <message>
        <source>the warning colour</source>
        <translation>il colore dell&apos;avviso</translation>
    </message>
    <message>
        <source>the size that fits the screen</source>
        <translation>la dimensione adatta allo schermo</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A key&apos;s default when it is an empty text.</extracomment>
        <translation>vuoto</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a time: it reads as %5 (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default, %5 the time it reads as.</extracomment>
        <translation>%1: %2 &quot;%3&quot; non è una durata: viene letto come %5 (predefinito: %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a truth (%5 or %6): the time in full screen keeps the weight its font had (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default; %5 and %6 the file&apos;s words for true and false.</extracomment>
        <translation>%1: %2 &quot;%3&quot; non è un valore logico (%5 o %6): a schermo intero il tempo mantiene lo spessore del suo carattere (predefinito: %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a truth (%5 or %6): it reads as %6 (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default; %5 and %6 the file&apos;s words for true and false.</extracomment>
        <translation>%1: %2 &quot;%3&quot; non è un valore logico (%5 o %6): viene letto come %6 (predefinito: %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a whole number: it reads as %5 (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default, %5 the number it reads as.</extracomment>
        <translation>%1: %2 &quot;%3&quot; non è un numero intero: viene letto come %5 (predefinito: %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a number: the strip does not go to a stored place (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default.</extracomment>
        <translation>%1: %2 &quot;%3&quot; non è un numero: la barra non va in una posizione salvata (predefinito: %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a number: that edge of the console is centred on the screen (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default.</extracomment>
        <translation>%1: %2 &quot;%3&quot; non è un numero: la console viene centrata sullo schermo in quel senso (predefinito: %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a number: full screen leaves the window&apos;s size as it was (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default.</extracomment>
        <translation>%1: %2 &quot;%3&quot; non è un numero: lo schermo intero lascia la finestra com&apos;era (predefinito: %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a colour (%5): it keeps its default (%4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default, %5 the form a colour is written in.</extracomment>
        <translation>%1: %2 &quot;%3&quot; non è un colore (%5): resta il predefinito (%4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a choice (%5, %6 or %7): it reads as %4</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default; %5 to %7 the choices as the file writes them.</extracomment>
        <translation>%1: %2 &quot;%3&quot; non è una scelta valida (%5, %6 o %7): viene letto come %4</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a choice of strip size (%5, %6, %7 or %8): it reads as %4</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default; %5 to %8 the sizes as the file writes them.</extracomment>
        <translation>%1: %2 &quot;%3&quot; non è una dimensione valida della barra (%5, %6, %7 o %8): viene letto come %4</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a number: the time in full screen keeps the size its font had (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default.</extracomment>
        <translation>%1: %2 &quot;%3&quot; non è un numero: a schermo intero il tempo mantiene la dimensione del suo carattere (predefinito: %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a port (%5 to %6): the page is served only when the command line asks for it (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default; %5 and %6 the lowest and the highest port.</extracomment>
        <translation>%1: %2 &quot;%3&quot; non è una porta (da %5 a %6): la pagina viene servita solo se la riga di comando lo chiede (predefinito: %4)</translation>
    </message>
    <message>
        <source>%1: the timer never reads this line: it is no section, key or comment</source>
        <extracomment>%1 is the file and the line&apos;s number, as in: Timer.ini:4</extracomment>
        <translation>%1: il timer non legge mai questa riga: non è né una sezione, né una chiave, né un commento</translation>
    </message>
    <message>
        <source>%1: the timer never reads a section [%2]</source>
        <extracomment>%1 is the file and the line&apos;s number; %2 the section&apos;s name as the file has it.</extracomment>
        <translation>%1: il timer non legge mai una sezione [%2]</translation>
    </message>
    <message>
        <source>%1: the timer reads only the first [%2] (line %3), never this one</source>
        <extracomment>%1 is the file and the line&apos;s number; %2 the section&apos;s name; %3 the number of the line that holds the first.</extracomment>
        <translation>%1: il timer legge solo la prima sezione [%2] (riga %3), mai questa</translation>
    </message>
    <message>
        <source>%1: %2 stands before any section, so the timer never reads it</source>
        <extracomment>%1 is the file and the line&apos;s number; %2 the key&apos;s name as the file has it.</extracomment>
        <translation>%1: la chiave %2 sta prima di ogni sezione, quindi il timer non la legge mai</translation>
    </message>
    <message>
        <source>%1: the timer never reads a key %2 in [%3]</source>
        <extracomment>%1 is the file and the line&apos;s number; %2 the key&apos;s name; %3 the section&apos;s.</extracomment>
        <translation>%1: il timer non legge mai una chiave %2 in [%3]</translation>
    </message>
    <message>
        <source>%1: the timer reads only the first %2 of [%3] (line %4), never this one</source>
        <extracomment>%1 is the file and the line&apos;s number; %2 the key&apos;s name; %3 the section&apos;s; %4 the number of the line that holds the first.</extracomment>
        <translation>%1: il timer legge solo la prima chiave %2 di [%3] (riga %4), mai questa</translation>
    </message>
    <message>
        <source>%1; the timer runs on its defaults and writes nothing there</source>
        <extracomment>%1 says why the timer may not use its settings folder.</extracomment>
        <translation>%1; il timer usa i valori predefiniti e non vi scrive nulla</translation>
    </message>
    <message>
        <source>the settings folder %1 can be written</source>
        <translation>la cartella delle impostazioni %1 è scrivibile</translation>
    </message>
    <message>
        <source>the settings folder %1 cannot be written: changes are not saved</source>
        <translation>la cartella delle impostazioni %1 non è scrivibile: le modifiche non vengono salvate</translation>
    </message>
    <message>
        <source>the settings folder %1 is made at the first change</source>
        <translation>la cartella delle impostazioni %1 viene creata alla prima modifica</translation>
    </message>
    <message>
        <source>the settings folder %1 cannot be made: changes are not saved</source>
        <translation>la cartella delle impostazioni %1 non può essere creata: le modifiche non vengono salvate</translation>
    </message>
    <message>
        <source>%1 does not exist yet: every setting takes its default</source>
        <extracomment>%1 is the settings file, with its path.</extracomment>
        <translation>%1 non esiste ancora: ogni impostazione prende il suo valore predefinito</translation>
    </message>
    <message>
        <source>%1 cannot be read: every setting takes its default</source>
        <translation>%1 non può essere letto: ogni impostazione prende il suo valore predefinito</translation>
    </message>
    <message>
        <source>%1 cannot be written: changes are not saved</source>
        <translation>%1 non può essere scritto: le modifiche non vengono salvate</translation>
    </message>
    <message>
        <source>the settings folder %1 belongs to another user</source>
        <translation>la cartella delle impostazioni %1 appartiene a un altro utente</translation>
    </message>
    <message>
        <source>the settings folder %1 would be made in %2, which belongs to another user</source>
        <extracomment>%1 is the settings folder, %2 the nearest folder above it that exists.</extracomment>
        <translation>la cartella delle impostazioni %1 verrebbe creata in %2, che appartiene a un altro utente</translation>
    </message>
    <message>
        <source>others may write the settings folder %1</source>
        <translation>altri utenti possono scrivere nella cartella delle impostazioni %1</translation>
    </message>
    <message>
        <source>the settings folder %1 would be made in %2, which others may write</source>
        <extracomment>%1 is the settings folder, %2 the nearest folder above it that exists.</extracomment>
        <translation>la cartella delle impostazioni %1 verrebbe creata in %2, dove altri utenti possono scrivere</translation>
    </message>
    <message>
        <source>not a whole RIFF/WAVE file with sound data</source>
        <extracomment>RIFF/WAVE names the file&apos;s format: keep it.</extracomment>
        <translation>non è un file RIFF/WAVE completo con dati audio</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>file inesistente</translation>
    </message>
    <message>
        <source>format tag %1, %2 bits, %3 channel(s), %4 Hz, %5 bytes of sound; the player sounds PCM (tag 1) of 8 or 16 bits in one or two channels</source>
        <extracomment>What the file holds against what the player sounds; RIFF/WAVE, PCM and Hz stay as they are.</extracomment>
        <translation>codice di formato %1, %2 bit, %3 canale/i, %4 Hz, %5 byte di suono; il lettore riproduce PCM (codice 1) a 8 o 16 bit su uno o due canali</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 supera %2 caratteri</translation>
    </message>
    <message>
        <source>the time of day is empty</source>
        <translation>l&apos;orario è vuoto</translation>
    </message>
    <message>
        <source>%1 is not a time of day</source>
        <translation>%1 non è un orario</translation>
    </message>
    <message>
        <source>%1; write 14:30, 14:30:15 or 2:30pm</source>
        <extracomment>%1 is a fault, as in: time of day &quot;25.00&quot; is not a time of day. The forms are what the program reads: keep them as they are.</extracomment>
        <translation>%1; scrivi 14:30, 14:30:15 o 2:30pm</translation>
    </message>
    <message>
        <source>%1 has minutes beyond 59</source>
        <translation>%1 ha minuti oltre 59</translation>
    </message>
    <message>
        <source>%1 has seconds beyond 59</source>
        <translation>%1 ha secondi oltre 59</translation>
    </message>
    <message>
        <source>%1 has an hour that is not 1 to 12 before am or pm</source>
        <extracomment>am and pm are what the program reads: keep them as they are.</extracomment>
        <translation>%1 ha un&apos;ora che non è tra 1 e 12 prima di am o pm</translation>
    </message>
    <message>
        <source>%1 has hours beyond 23</source>
        <translation>%1 ha ore oltre 23</translation>
    </message>
    <message>
        <source>time of day %1</source>
        <extracomment>%1 is the time of day given, in quotes, as in: time of day &quot;25:00&quot; has hours beyond 23</extracomment>
        <translation>orario %1</translation>
    </message>
    <message>
        <source>Start the countdown, as GO! does.</source>
        <extracomment>GO! is the window&apos;s button: say it as the button says it.</extracomment>
        <translation>Avvia il conto alla rovescia, come il pulsante VIA!</translation>
    </message>
    <message>
        <source>Hold the countdown, as PAUSE does.</source>
        <extracomment>PAUSE is the window&apos;s button: say it as the button says it.</extracomment>
        <translation>Mette in pausa il conto alla rovescia, come il pulsante PAUSA.</translation>
    </message>
    <message>
        <source>Put the set time back, as RESET does.</source>
        <extracomment>RESET is the window&apos;s button: say it as the button says it.</extracomment>
        <translation>Torna al tempo impostato, come il pulsante RESET.</translation>
    </message>
    <message>
        <source>Open the Timer Console.</source>
        <translation>Apre la console del timer.</translation>
    </message>
    <message>
        <source>End the timer, as EXIT does.</source>
        <extracomment>EXIT is the window&apos;s button: say it as the button says it.</extracomment>
        <translation>Chiude il timer, come il pulsante ESCI.</translation>
    </message>
    <message>
        <source>Make the agenda&apos;s next segment ready; nothing after the last.</source>
        <translation>Prepara il punto successivo della scaletta; nulla dopo l&apos;ultimo.</translation>
    </message>
    <message>
        <source>Make the agenda&apos;s previous segment ready; nothing before the first.</source>
        <translation>Prepara il punto precedente della scaletta; nulla prima del primo.</translation>
    </message>
    <message>
        <source>A countdown timer on the desktop. One timer runs per settings folder (the program&apos;s own, or ~/.config/vandrelix-timer for an installed package): when it runs already, the options are handed to it, and a start with none brings it to the front.</source>
        <extracomment>The path ~/.config/vandrelix-timer stays as it is.</extracomment>
        <translation>Un timer per il conto alla rovescia sul desktop. Gira un solo timer per cartella delle impostazioni (quella del programma, o ~/.config/vandrelix-timer per un pacchetto installato): se è già in esecuzione, le opzioni vengono passate a lui, e un avvio senza opzioni lo porta in primo piano.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Read Timer.ini as the timer would and print, one line each, every value that does not read in its form and what it reads as, every section or key the timer never reads, whether the settings folder can be written, and whether a sound device and each cue can be played; exit code 0 when all is well, 1 otherwise. Changes nothing and reaches no running timer.</source>
        <extracomment>Timer.ini is the settings file&apos;s name: keep it.</extracomment>
        <translation>Legge Timer.ini come farebbe il timer e stampa, una riga ciascuno, ogni valore che non ha la forma attesa e come viene letto, ogni sezione o chiave che il timer non legge mai, se la cartella delle impostazioni è scrivibile, e se c&apos;è un dispositivo audio e ogni segnale acustico può essere riprodotto; codice di uscita 0 se è tutto a posto, 1 altrimenti. Non cambia nulla e non contatta alcun timer in esecuzione.</translation>
    </message>
    <message>
        <source>Count down to this time of day and start at once: 14:30, 14:30:15, 2:30pm or &quot;2:30 pm&quot;; today while it is still ahead, else tomorrow. PAUSE holds the time shown, GO goes on to the same end, RESET returns to the set time.</source>
        <extracomment>The times of day are what the program reads: keep them as they are. PAUSE, GO and RESET are the window&apos;s buttons.</extracomment>
        <translation>Conta alla rovescia fino a questo orario e parte subito: 14:30, 14:30:15, 2:30pm o &quot;2:30 pm&quot;; oggi se non è ancora passato, altrimenti domani. PAUSA ferma il tempo mostrato, VIA! riprende verso la stessa fine, RESET torna al tempo impostato.</translation>
    </message>
    <message>
        <source>Show TEXT to the speaker with the time (one line, at most 120 characters), or stock message 1 to 9 of Timer.ini&apos;s [Messages] by its number; --message= hides it.</source>
        <extracomment>TEXT names the option&apos;s value, and --message= is the option: keep them. Timer.ini and [Messages] are the settings file and its section: keep them too.</extracomment>
        <translation>Mostra TEXT al relatore insieme al tempo (una riga, al massimo 120 caratteri), o il messaggio predefinito da 1 a 9 della sezione [Messages] di Timer.ini tramite il suo numero; --message= lo nasconde.</translation>
    </message>
    <message>
        <source>With --message: the message flashes for 5 seconds.</source>
        <extracomment>--message is the option: keep it.</extracomment>
        <translation>Con --message: il messaggio lampeggia per 5 secondi.</translation>
    </message>
    <message>
        <source>Add DURATION to the remaining time, or take it away with a minus: --add=1m, --add=-30s, --add=+1:00. The set time stays.</source>
        <extracomment>DURATION names the option&apos;s value, and the examples are what the program reads: keep them as they are.</extracomment>
        <translation>Aggiunge DURATION al tempo rimanente, o la toglie con un segno meno: --add=1m, --add=-30s, --add=+1:00. Il tempo impostato resta invariato.</translation>
    </message>
    <message>
        <source>Load the agenda in FILE, a CSV table of segments, in place of the one loaded, ready at its first segment; a file that does not read is refused with a line for each fault and changes nothing.</source>
        <extracomment>FILE names the option&apos;s value: keep it.</extracomment>
        <translation>Carica la scaletta in FILE, una tabella CSV di punti, al posto di quella caricata, pronta al suo primo punto; un file che non si legge viene rifiutato con una riga per ogni errore e non cambia nulla.</translation>
    </message>
    <message>
        <source>Make the agenda&apos;s segment N ready, 1 for the first.</source>
        <extracomment>N names the option&apos;s value: keep it.</extracomment>
        <translation>Prepara il punto N della scaletta, 1 per il primo.</translation>
    </message>
    <message>
        <source>Print the report of the running timer&apos;s agenda as CSV, a row for each run of a segment, planned against actual; exit code 1 when no agenda is loaded. Starts none.</source>
        <translation>Stampa in CSV il resoconto della scaletta del timer in esecuzione, una riga per ogni esecuzione di un punto, previsto contro effettivo; codice di uscita 1 se nessuna scaletta è caricata. Non ne avvia nessuno.</translation>
    </message>
    <message>
        <source>Print the state and remaining time of the running timer, as in &quot;running 0:12:34&quot;, or past zero the time over, as in &quot;overtime 0:01:23&quot; or &quot;paused +0:01:23&quot;, then, in the caution, warning or overtime stage, a line such as &quot;stage warning&quot;, and while an agenda is loaded a line such as &quot;segment 2/5 Questions&quot;; starts none.</source>
        <extracomment>The lines in quotes are what --status prints, the same in every language: keep them as they are.</extracomment>
        <translation>Stampa lo stato e il tempo rimanente del timer in esecuzione, come in &quot;running 0:12:34&quot;, o oltre lo zero il tempo sforato, come in &quot;overtime 0:01:23&quot; o &quot;paused +0:01:23&quot;, poi, nella fase di preavviso, di avviso o di sforamento, una riga come &quot;stage warning&quot;, e mentre è caricata una scaletta una riga come &quot;segment 2/5 Questions&quot;; non ne avvia nessuno.</translation>
    </message>
    <message>
        <source>Serve the running timer&apos;s page, on PORT when given as --web=PORT (8765 unless Timer.ini names another), to this computer only; prints the address and the control token, the control link ready to open, and the message link, which may only show and hide messages.</source>
        <extracomment>PORT names the option&apos;s value, --web=PORT is the option, and Timer.ini the settings file: keep them.</extracomment>
        <translation>Serve la pagina del timer in esecuzione, sulla porta PORT se data come --web=PORT (8765 se Timer.ini non ne indica un&apos;altra), solo a questo computer; stampa l&apos;indirizzo e il token di controllo, il link di controllo pronto da aprire, e il link dei messaggi, che può solo mostrare e nascondere messaggi.</translation>
    </message>
    <message>
        <source>As --web, listening on every network interface, so a phone or another computer can open the page.</source>
        <extracomment>--web is the option: keep it.</extracomment>
        <translation>Come --web, in ascolto su ogni interfaccia di rete, così che un telefono o un altro computer possa aprire la pagina.</translation>
    </message>
    <message>
        <source>Set the countdown to this time and start it: 5 (minutes), 5:30, 1:05:30, 90s, 10m, &quot;5 min&quot;, 1h30m, 1h30, 1.5h or &quot;1 hour 5 minutes 30 seconds&quot;; 0:00:01 to 23:59:59.</source>
        <extracomment>The times are what the program reads: keep them as they are.</extracomment>
        <translation>Imposta il conto alla rovescia su questo tempo e lo avvia: 5 (minuti), 5:30, 1:05:30, 90s, 10m, &quot;5 min&quot;, 1h30m, 1h30, 1.5h o &quot;1 hour 5 minutes 30 seconds&quot;; da 0:00:01 a 23:59:59.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <extracomment>%1 is the option given, in quotes.</extracomment>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>the agenda file&apos;s name is empty</source>
        <translation>il nome del file della scaletta è vuoto</translation>
    </message>
    <message>
        <source>segment %1 is not a segment&apos;s number; give 1 for the first</source>
        <translation>il punto %1 non è un numero di punto; indica 1 per il primo</translation>
    </message>
    <message>
        <source>web port %1 is not a port; give a number from 1 to 65535</source>
        <translation>la porta web %1 non è una porta; indica un numero da 1 a 65535</translation>
    </message>
    <message>
        <source>cannot show %1: %2</source>
        <extracomment>%1 is the message given, in quotes; %2 why it cannot be shown.</extracomment>
        <translation>impossibile mostrare %1: %2</translation>
    </message>
    <message>
        <source>%1 goes with a message: %2</source>
        <extracomment>%1 is an option, %2 the options to give: they stay as they are.</extracomment>
        <translation>%1 va usato con un messaggio: %2</translation>
    </message>
    <message>
        <source>two times given (%1 and %2); give at most one</source>
        <translation>indicati due tempi (%1 e %2); indicane al massimo uno</translation>
    </message>
    <message>
        <source>a time and %1 given; give one of them</source>
        <extracomment>%1 is the option, which stays as it is.</extracomment>
        <translation>indicati un tempo e %1; indica solo uno dei due</translation>
    </message>
    <message>
        <source>the running timer did not take %1: %2</source>
        <extracomment>%1 is the name of the call on the session bus, which stays as it is; %2 the timer&apos;s answer.</extracomment>
        <translation>il timer in esecuzione non ha accettato %1: %2</translation>
    </message>
    <message>
        <source>the running timer did not say how it stands</source>
        <translation>il timer in esecuzione non ha comunicato il suo stato</translation>
    </message>
    <message>
        <source>stock message %1 is empty; set it in %2&apos;s %3</source>
        <extracomment>%1 is the message&apos;s number; %2 the settings file and %3 its section, which stay as they are.</extracomment>
        <translation>il messaggio predefinito %1 è vuoto; impostalo nella sezione %3 di %2</translation>
    </message>
    <message>
        <source>stock message %1 cannot be shown: %2</source>
        <translation>il messaggio predefinito %1 non può essere mostrato: %2</translation>
    </message>
    <message>
        <source>a timer already runs in this program&apos;s folder but cannot be reached</source>
        <translation>un timer è già in esecuzione nella cartella di questo programma ma non è raggiungibile</translation>
    </message>
    <message>
        <source>no timer is running in this program&apos;s folder</source>
        <translation>nessun timer è in esecuzione nella cartella di questo programma</translation>
    </message>
    <message>
        <source>no running timer could be reached (no session bus)</source>
        <translation>non è stato possibile raggiungere alcun timer in esecuzione (nessun bus di sessione)</translation>
    </message>
    <message>
        <source>%1; starting one here</source>
        <extracomment>%1 says that no running timer could be reached.</extracomment>
        <translation>%1; ne avvio uno qui</translation>
    </message>
    <message>
        <source>%1 must lie between 0:00:01 and 23:59:59</source>
        <translation>%1 deve essere compreso tra 0:00:01 e 23:59:59</translation>
    </message>
    <message>
        <source>the time is empty</source>
        <translation>il tempo è vuoto</translation>
    </message>
    <message>
        <source>%1 is negative</source>
        <translation>%1 è negativo</translation>
    </message>
    <message>
        <source>%1 is not a whole number of seconds</source>
        <translation>%1 non è un numero intero di secondi</translation>
    </message>
    <message>
        <source>%1 is not a time</source>
        <extracomment>%1 names the text given: time &quot;5:75x&quot;, or an agenda file&apos;s column and cell, as in: duration &quot;5:75x&quot;</extracomment>
        <translation>%1 non è una durata</translation>
    </message>
    <message>
        <source>%1; write 5, 5:30, 1:05:30, 90s, 10m or 1h30m</source>
        <extracomment>%1 is a fault, as in: time &quot;5:75x&quot; is not a time. The forms are what the program reads: keep them as they are.</extracomment>
        <translation>%1; scrivi 5, 5:30, 1:05:30, 90s, 10m o 1h30m</translation>
    </message>
    <message>
        <source>time %1</source>
        <extracomment>%1 is the time given, in quotes, as in: time &quot;5:75&quot; has seconds beyond 59</extracomment>
        <translation>tempo %1</translation>
    </message>
    <message>
        <source>cannot add %1: %2</source>
        <translation>impossibile aggiungere %1: %2</translation>
    </message>
</context>
<context>
    <name>Forms</name>
    <message>
        <source>%1 - ActiveX Control<byte value="xd"/>
Written for %2 by its developers<byte value="xd"/>
Copyright (c) the %2 developers</source>
        <extracomment>A control&apos;s about box: %1 is the control&apos;s name, %2 the program&apos;s.</extracomment>
        <translation>%1 - Controllo ActiveX<byte value="xd"/>
Scritto per %2 dai suoi sviluppatori<byte value="xd"/>
Copyright (c) gli sviluppatori di %2</translation>
    </message>
    <message>
        <source>%1 has no %2</source>
        <extracomment>A module without its entry: %1 is the library&apos;s path, %2 the entry&apos;s name.</extracomment>
        <translation>%1 non contiene %2</translation>
    </message>
    <message>
        <source>no %1 beside the program</source>
        <extracomment>A module not found: %1 is the library&apos;s file name.</extracomment>
        <translation>nessun %1 accanto al programma</translation>
    </message>
    <message>
        <source>cannot show the timer: no X server answers and no Wayland session runs</source>
        <translation>impossibile mostrare il timer: nessun server X risponde e nessuna sessione Wayland è attiva</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>cannot count to %1: it is now or less than a second ahead</source>
        <extracomment>the time of day asked for, as 14:30:00</extracomment>
        <translation>impossibile contare fino alle %1: è adesso o tra meno di un secondo</translation>
    </message>
    <message>
        <source>cannot count to %1: it is more than 23:59:59 ahead</source>
        <extracomment>the time of day asked for, as 14:30:00</extracomment>
        <translation>impossibile contare fino alle %1: mancano più di 23:59:59</translation>
    </message>
    <message>
        <source>right-click to show console</source>
        <translation>clic destro per mostrare la console</translation>
    </message>
    <message>
        <source>+%1 over</source>
        <extracomment>the agenda runs later than planned by this time</extracomment>
        <translation>+%1 in ritardo</translation>
    </message>
    <message>
        <source>%1 under</source>
        <extracomment>the agenda runs earlier than planned by this time</extracomment>
        <translation>%1 in anticipo</translation>
    </message>
    <message>
        <source>on time</source>
        <extracomment>the agenda runs as planned</extracomment>
        <translation>in orario</translation>
    </message>
    <message>
        <source>Segment</source>
        <extracomment>the name a screen reader gives the line with the agenda&apos;s segment now running</extracomment>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Next segment</source>
        <extracomment>the name a screen reader gives the line with the segment after it</extracomment>
        <translation>Punto successivo</translation>
    </message>
    <message>
        <source>Over or under</source>
        <extracomment>the name a screen reader gives the line with how far the agenda runs ahead or behind</extracomment>
        <translation>Ritardo o anticipo</translation>
    </message>
    <message>
        <source>Next: %1 %2</source>
        <extracomment>the next segment&apos;s title, then how long it is planned to run</extracomment>
        <translation>Prossimo: %1 %2</translation>
    </message>
    <message>
        <source>%1 (%2 of %3) — next: %4</source>
        <extracomment>the segment&apos;s title, its number, how many there are, and the next one&apos;s title</extracomment>
        <translation>%1 (%2 di %3) — prossimo: %4</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <extracomment>the segment&apos;s title, its number and how many there are</extracomment>
        <translation>%1 (%2 di %3)</translation>
    </message>
    <message>
        <source>TIME&apos;S UP!</source>
        <extracomment>the title of the box that pops up as the countdown reaches zero</extracomment>
        <translation>TEMPO SCADUTO!</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>the strip&apos;s button that ends the program</extracomment>
        <translation>ESCI</translation>
    </message>
    <message>
        <source>GO!</source>
        <extracomment>the strip&apos;s button that starts the countdown</extracomment>
        <translation>VIA!</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <extracomment>the strip&apos;s button that pauses the countdown</extracomment>
        <translation>PAUSA</translation>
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
        <translation>Sempre in primo piano</translation>
    </message>
    <message>
        <source>Full Screen mode</source>
        <translation>Modalità schermo intero</translation>
    </message>
    <message>
        <source>Sticky</source>
        <extracomment>the strip snaps to the screen&apos;s edges as it is dragged near them</extracomment>
        <translation>Aggancio ai bordi</translation>
    </message>
    <message>
        <source>Shhhhh!</source>
        <extracomment>turns the cues off: no sound at all</extracomment>
        <translation>Silenzio!</translation>
    </message>
    <message>
        <source>Count past zero</source>
        <extracomment>at zero the countdown goes on counting the time over</extracomment>
        <translation>Conta oltre lo zero</translation>
    </message>
    <message>
        <source>Signals</source>
        <extracomment>a submenu: the caution stage and the flash at zero</extracomment>
        <translation>Segnali</translation>
    </message>
    <message>
        <source>No flash</source>
        <translation>Nessun lampeggio</translation>
    </message>
    <message>
        <source>Flash at zero</source>
        <extracomment>the time flashes as the countdown reaches zero</extracomment>
        <translation>Lampeggia a zero</translation>
    </message>
    <message>
        <source>Flash over time</source>
        <extracomment>the time flashes while it counts past zero</extracomment>
        <translation>Lampeggia durante lo sforamento</translation>
    </message>
    <message>
        <source>Strip size</source>
        <translation>Dimensione della barra</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>a size of the strip, in per cent of its own</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Pannello di controllo</translation>
    </message>
    <message>
        <source>Count to a time of day…</source>
        <translation>Conta fino a un orario…</translation>
    </message>
    <message>
        <source>Agenda</source>
        <extracomment>the list of segments run one after another: a submenu, and its messages&apos; title</extracomment>
        <translation>Scaletta</translation>
    </message>
    <message>
        <source>Open…</source>
        <extracomment>opens an agenda file</extracomment>
        <translation>Apri…</translation>
    </message>
    <message>
        <source>Edit…</source>
        <extracomment>edits the agenda as a table</extracomment>
        <translation>Modifica…</translation>
    </message>
    <message>
        <source>Close agenda</source>
        <translation>Chiudi la scaletta</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>goes on to the agenda&apos;s next segment</extracomment>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>goes back to the agenda&apos;s previous segment</extracomment>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Save report</source>
        <extracomment>saves the agenda&apos;s planned against actual times</extracomment>
        <translation>Salva il resoconto</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Open agenda</source>
        <translation>Apri una scaletta</translation>
    </message>
    <message>
        <source>Agenda (*.csv);;All files (*)</source>
        <translation>Scaletta (*.csv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Caution at %1</source>
        <extracomment>the caution stage, which comes at this time left; the time is as 5:00 or 1:30:00</extracomment>
        <translation>Preavviso a %1</translation>
    </message>
    <message>
        <source>The report was written to %1</source>
        <translation>Il resoconto è stato scritto in %1</translation>
    </message>
    <message>
        <source>The report was not written: %1</source>
        <translation>Il resoconto non è stato scritto: %1</translation>
    </message>
    <message>
        <source>caution</source>
        <extracomment>the countdown&apos;s stage as a screen reader tells it: the caution time has come</extracomment>
        <translation>preavviso</translation>
    </message>
    <message>
        <source>warning</source>
        <extracomment>the countdown&apos;s stage as a screen reader tells it: the warning time has come</extracomment>
        <translation>avviso</translation>
    </message>
    <message>
        <source>overtime</source>
        <extracomment>the countdown&apos;s stage as a screen reader tells it: counting past zero</extracomment>
        <translation>sforamento</translation>
    </message>
    <message>
        <source>the message is empty</source>
        <translation>il messaggio è vuoto</translation>
    </message>
    <message>
        <source>the message has %1 characters; at most %2 are shown</source>
        <extracomment>%1 is always more than %2, the most a message may have</extracomment>
        <translation>il messaggio ha %1 caratteri; se ne mostrano al massimo %2</translation>
    </message>
    <message>
        <source>the message must be one line, without control characters</source>
        <translation>il messaggio deve stare su una riga, senza caratteri di controllo</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>en</source>
        <extracomment>The page&apos;s language as HTML names it (de, pt-BR): the code of this translation.</extracomment>
        <translation>it</translation>
    </message>
    <message>
        <source>Segment</source>
        <extracomment>Header of the agenda&apos;s table: the segment&apos;s title.</extracomment>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Planned</source>
        <extracomment>Header of the agenda&apos;s table: the time the segment was given.</extracomment>
        <translation>Previsto</translation>
    </message>
    <message>
        <source>Actual</source>
        <extracomment>Header of the agenda&apos;s table: the time each run took, and from when to when.</extracomment>
        <translation>Effettivo</translation>
    </message>
    <message>
        <source>Over/under</source>
        <extracomment>Header of the agenda&apos;s table: how far each run went over (+) or under (-) its time.</extracomment>
        <translation>Scarto</translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>Header of the agenda&apos;s table: the segment&apos;s note.</extracomment>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Message to the speaker</source>
        <translation>Messaggio al relatore</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Button: sends the message typed beside it to the speaker&apos;s screen.</extracomment>
        <translation>Invia</translation>
    </message>
    <message>
        <source>flash</source>
        <extracomment>Check box: the message flashes as it appears.</extracomment>
        <translation>lampeggia</translation>
    </message>
    <message>
        <source>take the message away</source>
        <translation>togli il messaggio</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>Button: takes the message off the speaker&apos;s screen.</extracomment>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>Button: makes the agenda&apos;s previous segment ready.</extracomment>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button: makes the agenda&apos;s next segment ready.</extracomment>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Segment to make ready</source>
        <translation>Punto da preparare</translation>
    </message>
    <message>
        <source>make this segment ready</source>
        <translation>prepara questo punto</translation>
    </message>
    <message>
        <source>Make ready</source>
        <extracomment>Button: makes the segment chosen beside it ready to run.</extracomment>
        <translation>Prepara</translation>
    </message>
    <message>
        <source>GO!</source>
        <extracomment>Button: starts the countdown.</extracomment>
        <translation>VIA!</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <extracomment>Button: pauses the countdown.</extracomment>
        <translation>PAUSA</translation>
    </message>
    <message>
        <source>RESET</source>
        <extracomment>Button: sets the countdown back to its set time.</extracomment>
        <translation>RESET</translation>
    </message>
    <message>
        <source>one minute less</source>
        <translation>un minuto in meno</translation>
    </message>
    <message>
        <source>one minute more</source>
        <translation>un minuto in più</translation>
    </message>
    <message>
        <source>Time of day to count to</source>
        <translation>Orario fino a cui contare</translation>
    </message>
    <message>
        <source>count down to this time of day</source>
        <translation>conta alla rovescia fino a questo orario</translation>
    </message>
    <message>
        <source>Count to</source>
        <extracomment>Button: counts down to the time of day given beside it.</extracomment>
        <translation>Conta fino a</translation>
    </message>
    <message>
        <source>until {time}</source>
        <extracomment>Under the time: the time of day the countdown ends at. Keep {time}.</extracomment>
        <translation>fino alle {time}</translation>
    </message>
    <message>
        <source>dismissed {time}</source>
        <extracomment>Under the message: when the speaker dismissed it. Keep {time}.</extracomment>
        <translation>chiuso alle {time}</translation>
    </message>
    <message>
        <source>{n} of {count}: {title}</source>
        <extracomment>The agenda&apos;s current segment: its number, how many there are, its title. Keep the names in braces.</extracomment>
        <translation>{n} di {count}: {title}</translation>
    </message>
    <message>
        <source>over/under {time}</source>
        <extracomment>How far the agenda runs over (+) or under (-) its plan so far. Keep {time}.</extracomment>
        <translation>scarto {time}</translation>
    </message>
    <message>
        <source>No live connection to the timer (too many viewers, or it stopped); trying again.</source>
        <translation>Nessuna connessione diretta al timer (troppi spettatori, o si è fermato); nuovo tentativo.</translation>
    </message>
    <message>
        <source>Connection to the timer lost; trying again.</source>
        <translation>Connessione al timer persa; nuovo tentativo.</translation>
    </message>
    <message>
        <source>The timer could not be reached.</source>
        <translation>Impossibile raggiungere il timer.</translation>
    </message>
    <message>
        <source>The message token of this link is not this timer&apos;s, so this page only shows the time.</source>
        <translation>Il token dei messaggi di questo link non è di questo timer, quindi questa pagina mostra solo il tempo.</translation>
    </message>
    <message>
        <source>The control token of this link is not this timer&apos;s, so this page only shows the time.</source>
        <translation>Il token di controllo di questo link non è di questo timer, quindi questa pagina mostra solo il tempo.</translation>
    </message>
</context>
<context>
    <name>Prefs</name>
    <message>
        <source> Timer Console</source>
        <extracomment>The console&apos;s window title; keep the blank before it.</extracomment>
        <translation> Console del timer</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Ore</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondi</translation>
    </message>
    <message>
        <source>message displayed when timer is paused</source>
        <translation>testo mostrato quando il timer è in pausa</translation>
    </message>
    <message>
        <source>minutes left when warning is sounded</source>
        <translation>minuti rimanenti al momento dell&apos;avviso sonoro</translation>
    </message>
    <message>
        <source>seconds left when warning is sounded</source>
        <translation>secondi rimanenti al momento dell&apos;avviso sonoro</translation>
    </message>
    <message>
        <source>hours left when warning is sounded</source>
        <translation>ore rimanenti al momento dell&apos;avviso sonoro</translation>
    </message>
    <message>
        <source>Sound Warning At</source>
        <extracomment>&quot;Sound&quot; as a verb: the check box standing as the warning frame&apos;s caption; the three time fields follow.</extracomment>
        <translation>Avviso sonoro a</translation>
    </message>
    <message>
        <source>sound warning at specified time</source>
        <translation>avviso sonoro al tempo indicato</translation>
    </message>
    <message>
        <source>standard message displayed when timer reaches zero</source>
        <translation>testo mostrato quando il timer arriva a zero</translation>
    </message>
    <message>
        <source>by %1</source>
        <extracomment>The credit under the program&apos;s name on the console&apos;s banner; %1 is the maker&apos;s name.</extracomment>
        <translation>di %1</translation>
    </message>
    <message>
        <source>Countdown From </source>
        <extracomment>The frame around the set time&apos;s three fields; keep the blank after it.</extracomment>
        <translation>Conto alla rovescia da </translation>
    </message>
    <message>
        <source>set seconds</source>
        <translation>secondi del conto alla rovescia</translation>
    </message>
    <message>
        <source>set minutes</source>
        <translation>minuti del conto alla rovescia</translation>
    </message>
    <message>
        <source>set hours</source>
        <translation>ore del conto alla rovescia</translation>
    </message>
    <message>
        <source>custom popup message</source>
        <translation>messaggio personalizzato della finestra</translation>
    </message>
    <message>
        <source>Popup message at times-up:</source>
        <translation>Finestra a tempo scaduto:</translation>
    </message>
    <message>
        <source>popup a message after time has elapsed</source>
        <translation>mostra una finestra con un messaggio quando il tempo è scaduto</translation>
    </message>
    <message>
        <source>Pause message:</source>
        <translation>Testo in pausa:</translation>
    </message>
    <message>
        <source>Time&apos;s up message:</source>
        <translation>Testo allo scadere:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A time field&apos;s accessible name: %1 is its frame&apos;s caption, %2 the caption beside it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Visit My Website</source>
        <extracomment>A link on the console&apos;s banner that opens the program&apos;s website.</extracomment>
        <translation>Visita il mio sito</translation>
    </message>
    <message>
        <source>E-mail Me</source>
        <extracomment>A link on the console&apos;s banner that writes an e-mail to the program&apos;s developers.</extracomment>
        <translation>Scrivimi</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>TIME&apos;S UP!</source>
        <translation>TEMPO!</translation>
    </message>
    <message>
        <source>PAUSED</source>
        <translation>IN PAUSA</translation>
    </message>
    <message>
        <source>Your time has expired!</source>
        <translation>Il tuo tempo è scaduto!</translation>
    </message>
    <message>
        <source>Wrap up, please</source>
        <translation>Concludi, per favore</translation>
    </message>
    <message>
        <source>Five minutes left</source>
        <translation>Mancano cinque minuti</translation>
    </message>
    <message>
        <source>Time for questions</source>
        <translation>Spazio alle domande</translation>
    </message>
    <message>
        <source>Please speak up</source>
        <translation>Parla più forte, per favore</translation>
    </message>
    <message>
        <source>Please slow down</source>
        <translation>Rallenta, per favore</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>too many connections; try again later</source>
        <translation>troppe connessioni; riprova più tardi</translation>
    </message>
    <message>
        <source>too many connections from one address; try again later</source>
        <translation>troppe connessioni da uno stesso indirizzo; riprova più tardi</translation>
    </message>
    <message>
        <source>no such page</source>
        <translation>pagina inesistente</translation>
    </message>
    <message>
        <source>no protocol upgrades here</source>
        <translation>nessun cambio di protocollo qui</translation>
    </message>
    <message>
        <source>this server answers only to its own loopback address</source>
        <translation>questo server risponde solo al proprio indirizzo di loopback</translation>
    </message>
    <message>
        <source>this server answers only to this machine&apos;s own names and addresses</source>
        <translation>questo server risponde solo ai nomi e agli indirizzi di questa macchina</translation>
    </message>
    <message>
        <source>method not allowed here</source>
        <translation>metodo non consentito qui</translation>
    </message>
    <message>
        <source>requests from other sites are refused</source>
        <translation>le richieste da altri siti vengono rifiutate</translation>
    </message>
    <message>
        <source>the message token only shows and hides messages</source>
        <translation>il token dei messaggi può solo mostrare e nascondere messaggi</translation>
    </message>
    <message>
        <source>the control token is missing or wrong</source>
        <translation>il token di controllo manca o è errato</translation>
    </message>
    <message>
        <source>the control or message token is missing or wrong</source>
        <translation>il token di controllo o dei messaggi manca o è errato</translation>
    </message>
    <message>
        <source>give the seconds to add as /add?seconds=N, a whole number</source>
        <extracomment>Keep /add?seconds=N as it is.</extracomment>
        <translation>indica i secondi da aggiungere come /add?seconds=N, un numero intero</translation>
    </message>
    <message>
        <source>give the time of day to count to as /until?time=HH:MM</source>
        <extracomment>Keep /until?time=HH:MM as it is.</extracomment>
        <translation>indica l&apos;orario fino a cui contare come /until?time=HH:MM</translation>
    </message>
    <message>
        <source>give the segment to make ready as /segment?n=N, from 1</source>
        <extracomment>Keep /segment?n=N as it is.</extracomment>
        <translation>indica il punto da preparare come /segment?n=N, a partire da 1</translation>
    </message>
    <message>
        <source>give /message?flash=1 to flash the message, or no query</source>
        <extracomment>Keep /message?flash=1 as it is.</extracomment>
        <translation>indica /message?flash=1 per far lampeggiare il messaggio, o nessun parametro</translation>
    </message>
    <message>
        <source>send the message as Content-Type: text/plain; charset=utf-8</source>
        <extracomment>Keep Content-Type: text/plain; charset=utf-8 as it is.</extracomment>
        <translation>invia il messaggio come Content-Type: text/plain; charset=utf-8</translation>
    </message>
    <message>
        <source>cannot serve the page: %1</source>
        <extracomment>%1 why the program&apos;s web module cannot be opened.</extracomment>
        <translation>impossibile servire la pagina: %1</translation>
    </message>
    <message>
        <source>%1; the timer runs without it</source>
        <extracomment>After the program&apos;s name at start: %1 why the page cannot be served.</extracomment>
        <translation>%1; il timer funziona senza di essa</translation>
    </message>
    <message>
        <source>no agenda is loaded</source>
        <translation>nessuna scaletta è caricata</translation>
    </message>
    <message>
        <source>every interface</source>
        <extracomment>Where the page is served, in place of an address: on all of the machine&apos;s networks.</extracomment>
        <translation>ogni interfaccia</translation>
    </message>
    <message>
        <source>cannot serve the page on %1 port %2: %3</source>
        <extracomment>%1 the address or &quot;every interface&quot;, %2 the port, %3 the system&apos;s reason.</extracomment>
        <translation>impossibile servire la pagina su %1 porta %2: %3</translation>
    </message>
    <message>
        <source>; it is still served on %1 port %2</source>
        <extracomment>Follows the reason a port was not had: %1 the address or &quot;every interface&quot;, %2 the port.</extracomment>
        <translation>; resta servita su %1 porta %2</translation>
    </message>
    <message>
        <source>too many messages at once on one connection; wait a moment</source>
        <translation>troppi messaggi insieme su una connessione; attendi un momento</translation>
    </message>
</context>
<context>
    <name>countdown::AgendaEditor</name>
    <message>
        <source>%1 of segment %2</source>
        <extracomment>a cell being typed in: its column&apos;s name, then its row&apos;s number</extracomment>
        <translation>%1 del punto %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>what a button does, then its key</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Non salvata: %1</translation>
    </message>
    <message>
        <source>New agenda</source>
        <translation>Nuova scaletta</translation>
    </message>
    <message>
        <source>Agenda %1</source>
        <translation>Scaletta %1</translation>
    </message>
    <message>
        <source>A row for each segment, run one after another from the top.</source>
        <translation>Una riga per ogni punto; i punti si susseguono dall&apos;alto.</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Type to edit a cell. Insert adds a row, Delete removes one, Alt+Up and Alt+Down move it.</source>
        <translation>Digita per modificare una cella. Ins aggiunge una riga, Canc ne rimuove una, Alt+Su e Alt+Giù la spostano.</translation>
    </message>
    <message>
        <source>Table corner</source>
        <translation>Angolo della tabella</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>Add segment</source>
        <translation>Aggiungi punto</translation>
    </message>
    <message>
        <source>Add a segment below the selected one</source>
        <translation>Aggiungi un punto sotto quello selezionato</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>Remove segment</source>
        <translation>Rimuovi punto</translation>
    </message>
    <message>
        <source>Remove the selected segment</source>
        <translation>Rimuovi il punto selezionato</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Sposta s&amp;u</translation>
    </message>
    <message>
        <source>Move segment up</source>
        <translation>Sposta il punto su</translation>
    </message>
    <message>
        <source>Move the selected segment up</source>
        <translation>Sposta su il punto selezionato</translation>
    </message>
    <message>
        <source>Move &amp;down</source>
        <translation>Sposta &amp;giù</translation>
    </message>
    <message>
        <source>Move segment down</source>
        <translation>Sposta il punto giù</translation>
    </message>
    <message>
        <source>Move the selected segment down</source>
        <translation>Sposta giù il punto selezionato</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save the agenda and run it as it now is</source>
        <translation>Salva la scaletta e usala così com&apos;è ora</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Salva &amp;come…</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salva come</translation>
    </message>
    <message>
        <source>Save the agenda to another file and run it</source>
        <translation>Salva la scaletta in un altro file e usala</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Chiudi senza salvare</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Save agenda as</source>
        <translation>Salva la scaletta come</translation>
    </message>
    <message>
        <source>Agenda (*.csv)</source>
        <translation>Scaletta (*.csv)</translation>
    </message>
    <message>
        <source>No segments yet: Insert adds one.</source>
        <extracomment>Insert is the key</extracomment>
        <translation>Ancora nessun punto: Ins ne aggiunge uno.</translation>
    </message>
</context>
<context>
    <name>countdown::AgendaTable</name>
    <message>
        <source>Duration or end</source>
        <extracomment>a column: how long a segment runs, or the time of day it ends</extracomment>
        <translation>Durata o fine</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>a column: the time left at which the warning comes</extracomment>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Caution</source>
        <extracomment>a column: the time left at which the caution comes</extracomment>
        <translation>Preavviso</translation>
    </message>
    <message>
        <source>Then</source>
        <extracomment>a column: what happens at zero, wait for GO or go on to the next segment</extracomment>
        <translation>Poi</translation>
    </message>
    <message>
        <source>Message</source>
        <extracomment>a column: the message shown to the speaker as the segment starts</extracomment>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>How long the segment runs (5, 5:30, 1:05:30, 90s, 10m, 1h30m), or the time of day it runs to (until 14:30).</source>
        <extracomment>the forms the agenda file reads (90s, 10m, 1h30m, until) stay as they are</extracomment>
        <translation>Quanto dura il punto (5, 5:30, 1:05:30, 90s, 10m, 1h30m), o l&apos;orario a cui termina (until 14:30).</translation>
    </message>
    <message>
        <source>When the warning comes; empty: the settings&apos; time.</source>
        <translation>Quando arriva l&apos;avviso; vuoto: il tempo delle impostazioni.</translation>
    </message>
    <message>
        <source>When the caution comes; empty: the settings&apos; time.</source>
        <translation>Quando arriva il preavviso; vuoto: il tempo delle impostazioni.</translation>
    </message>
    <message>
        <source>At zero: wait for GO, or go on to the next segment at once.</source>
        <extracomment>GO is the strip&apos;s button; the words the agenda file reads are wait and go</extracomment>
        <translation>A zero: wait per attendere VIA!, o go per passare subito al punto successivo.</translation>
    </message>
    <message>
        <source>Shown to the speaker as the segment starts: one line, at most 120 characters.</source>
        <translation>Mostrato al relatore all&apos;inizio del punto: una riga, al massimo 120 caratteri.</translation>
    </message>
    <message>
        <source>A note for the page&apos;s rundown.</source>
        <extracomment>the rundown is the agenda as the web page shows it</extracomment>
        <translation>Una nota per la scaletta mostrata sulla pagina web.</translation>
    </message>
    <message>
        <source>The segment&apos;s name.</source>
        <translation>Il nome del punto.</translation>
    </message>
    <message>
        <source>row %1, %2: %3</source>
        <extracomment>the row&apos;s number, the column&apos;s name in lower case, then what is wrong with the cell</extracomment>
        <translation>riga %1, %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a cell as a screen reader reads it: its column&apos;s name, then its text</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>a cell with no text, as a screen reader reads it</extracomment>
        <translation>vuota</translation>
    </message>
    <message>
        <source>Segment %1</source>
        <extracomment>a row&apos;s header as a screen reader reads it</extracomment>
        <translation>Punto %1</translation>
    </message>
</context>
<context>
    <name>countdown::CountToDialog</name>
    <message>
        <source>Count to a time of day</source>
        <translation>Conta fino a un orario</translation>
    </message>
    <message>
        <source>The countdown starts at once and ends the next time the clock shows this time: today if it is still ahead, otherwise tomorrow.</source>
        <translation>Il conto alla rovescia parte subito e finisce la prossima volta che l&apos;orologio segna quest&apos;ora: oggi se non è ancora passata, altrimenti domani.</translation>
    </message>
    <message>
        <source>Time of day</source>
        <translation>Orario</translation>
    </message>
    <message>
        <source>The hours and minutes the clock shows.</source>
        <translation>Le ore e i minuti che segna l&apos;orologio.</translation>
    </message>
    <message>
        <source>&amp;Time of day:</source>
        <translation>&amp;Orario:</translation>
    </message>
</context>
<context>
    <name>countdown::MessageLine</name>
    <message>
        <source>Message to the speaker</source>
        <translation>Messaggio al relatore</translation>
    </message>
    <message>
        <source>click to dismiss</source>
        <translation>clic per chiudere</translation>
    </message>
</context>
<context>
    <name>gxLabel</name>
    <message>
        <source>Unable to load &apos;%1&apos; : %2 (Error %3)</source>
        <extracomment>A link that cannot be opened: %1 is its address, %2 the reason, %3 the error&apos;s number.</extracomment>
        <translation>Impossibile caricare &apos;%1&apos;: %2 (errore %3)</translation>
    </message>
</context>
</TS>
