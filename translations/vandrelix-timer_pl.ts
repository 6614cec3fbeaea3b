<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Agenda</name>
    <message>
        <source>no agenda is loaded</source>
        <translation>nie wczytano żadnej agendy</translation>
    </message>
    <message>
        <source>cannot write the report %1: %2</source>
        <extracomment>%1 is the report&apos;s file, with its path; %2 why it cannot be written.</extracomment>
        <translation>nie można zapisać raportu %1: %2</translation>
    </message>
    <message>
        <source>an agenda has at least one segment</source>
        <translation>agenda musi mieć co najmniej jeden punkt</translation>
    </message>
    <message>
        <source>an agenda has at most %1 segments</source>
        <translation>maksymalna liczba punktów w agendzie to %1</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <extracomment>%1 is the row&apos;s number; %2 why it is not a segment.</extracomment>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>%1: the file is larger than %2 KiB</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>%1: plik jest większy niż %2 KiB</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>%1 is the column&apos;s name, which stays as it is; %2 the cell&apos;s text in quotes, as in: duration &quot;2O:00&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>niepoprawne kodowanie UTF-8</translation>
    </message>
    <message>
        <source>no %1</source>
        <extracomment>%1 is the title column&apos;s name, which stays as it is: the row has no title.</extracomment>
        <translation>brak pola %1</translation>
    </message>
    <message>
        <source>%1 is not %2 or %3</source>
        <extracomment>%1 names the column and its cell, as in: then &quot;later&quot;; %2 and %3 are the words the column takes, which stay as they are.</extracomment>
        <translation>%1 to ani %2, ani %3</translation>
    </message>
    <message>
        <source>both %1 and %2 are filled</source>
        <extracomment>%1 and %2 are the columns&apos; names, which stay as they are.</extracomment>
        <translation>wypełniono zarówno %1, jak i %2</translation>
    </message>
    <message>
        <source>neither %1 nor %2 is filled</source>
        <extracomment>%1 and %2 are the columns&apos; names, which stay as they are.</extracomment>
        <translation>nie wypełniono ani %1, ani %2</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <extracomment>%1 is the column&apos;s name, which stays as it is.</extracomment>
        <translation>pole %1 jest puste</translation>
    </message>
    <message>
        <source>no header row</source>
        <translation>brak wiersza nagłówka</translation>
    </message>
    <message>
        <source>more than %1 segments</source>
        <translation>liczba punktów przekracza %1</translation>
    </message>
    <message>
        <source>no segments below the header</source>
        <translation>brak punktów pod nagłówkiem</translation>
    </message>
    <message>
        <source>and %1 more fault</source>
        <extracomment>%1 is how many faults the lines above leave out.</extracomment>
        <translation>i jeszcze %1 błąd</translation>
    </message>
    <message>
        <source>and %1 more faults</source>
        <extracomment>%1 is how many faults the lines above leave out.</extracomment>
        <translation>i jeszcze inne błędy (%1)</translation>
    </message>
    <message>
        <source>unknown column %1</source>
        <extracomment>%1 is the column&apos;s name as the file has it, in quotes.</extracomment>
        <translation>nieznana kolumna %1</translation>
    </message>
    <message>
        <source>column %1 is named twice</source>
        <extracomment>%1 is the column&apos;s name as the file has it, in quotes.</extracomment>
        <translation>kolumna %1 występuje dwukrotnie</translation>
    </message>
    <message>
        <source>no %1 column</source>
        <extracomment>%1 is the column&apos;s name, which stays as it is.</extracomment>
        <translation>brak kolumny %1</translation>
    </message>
    <message>
        <source>no %1 or %2 column</source>
        <extracomment>%1 and %2 are the columns&apos; names, which stay as they are.</extracomment>
        <translation>brak kolumny %1 ani %2</translation>
    </message>
    <message>
        <source>%1 field where the header has %2</source>
        <extracomment>%1 is how many fields the row has, %2 how many the header has.</extracomment>
        <translation>liczba pól: %1, a w nagłówku: %2</translation>
    </message>
    <message>
        <source>%1 fields where the header has %2</source>
        <extracomment>%1 is how many fields the row has, %2 how many the header has.</extracomment>
        <translation>liczba pól: %1, a w nagłówku: %2</translation>
    </message>
    <message>
        <source>a value in column %1, which has no name</source>
        <extracomment>%1 is the column&apos;s number, from 1 at the left.</extracomment>
        <translation>wartość w kolumnie %1, która nie ma nazwy</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>%1: nie ma takiego pliku</translation>
    </message>
    <message>
        <source>%1: not a file</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>%1: to nie jest plik</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <extracomment>%1 is the file&apos;s name; %2 why it cannot be read.</extracomment>
        <translation>%1: nie można odczytać: %2</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <extracomment>%1 is the file&apos;s name; %2 why it cannot be saved.</extracomment>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>a quote opened here is never closed</source>
        <translation>otwarty tutaj cudzysłów nie został zamknięty</translation>
    </message>
    <message>
        <source>text after a closing quote</source>
        <translation>tekst po cudzysłowie zamykającym</translation>
    </message>
    <message>
        <source>the agenda has no segment %1: it has 1 to %2</source>
        <translation>agenda nie ma punktu %1: ma punkty od 1 do %2</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>no sound back end: %1: no cue sounds</source>
        <extracomment>%1 says why the sound module cannot be opened.</extracomment>
        <translation>brak modułu dźwięku: %1: sygnały dźwiękowe nie zabrzmią</translation>
    </message>
    <message>
        <source>no sound device: no cue sounds</source>
        <translation>brak urządzenia dźwiękowego: sygnały dźwiękowe nie zabrzmią</translation>
    </message>
    <message>
        <source>sound device: %1</source>
        <extracomment>%1 is the sound device&apos;s name, as the system gives it.</extracomment>
        <translation>urządzenie dźwiękowe: %1</translation>
    </message>
    <message>
        <source>cue %1 can be played</source>
        <extracomment>%1 is the cue&apos;s file, with its path.</extracomment>
        <translation>sygnał %1 można odtworzyć</translation>
    </message>
    <message>
        <source>cue %1 cannot be played: %2</source>
        <extracomment>%1 is the cue&apos;s file, with its path; %2 why it cannot be played.</extracomment>
        <translation>sygnału %1 nie można odtworzyć: %2</translation>
    </message>
    <message>
        <source>the warning colour</source>
        <translation>kolor ostrzeżenia</translation>
    </message>
    <message>
        <source>the size that fits the screen</source>
        <translation>rozmiar dopasowany do ekranu</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A key&apos;s default when it is an empty text.</extracomment>
        <translation>pusta</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a time: it reads as %5 (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default, %5 the time it reads as.</extracomment>
        <translation>%1: %2 &quot;%3&quot; nie jest czasem: odczytano jako %5 (wartość domyślna: %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a truth (%5 or %6): the time in full screen keeps the weight its font had (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default; %5 and %6 the file&apos;s words for true and false.</extracomment>
        <translation>%1: %2 &quot;%3&quot; nie jest wartością logiczną (%5 lub %6): czas na pełnym ekranie zachowuje grubość swojej czcionki (wartość domyślna: %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a truth (%5 or %6): it reads as %6 (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default; %5 and %6 the file&apos;s words for true and false.</extracomment>
        <translation>%1: %2 &quot;%3&quot; nie jest wartością logiczną (%5 lub %6): odczytano jako %6 (wartość domyślna: %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a whole number: it reads as %5 (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default, %5 the number it reads as.</extracomment>
        <translation>%1: %2 &quot;%3&quot; nie jest liczbą całkowitą: odczytano jako %5 (wartość domyślna: %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a number: the strip does not go to a stored place (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default.</extracomment>
        <translation>%1: %2 &quot;%3&quot; nie jest liczbą: pasek nie wraca do zapamiętanego miejsca (wartość domyślna: %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a number: that edge of the console is centred on the screen (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default.</extracomment>
        <translation>%1: %2 &quot;%3&quot; nie jest liczbą: konsola jest w tym kierunku wyśrodkowana na ekranie (wartość domyślna: %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a number: full screen leaves the window&apos;s size as it was (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default.</extracomment>
        <translation>%1: %2 &quot;%3&quot; nie jest liczbą: pełny ekran nie zmienia rozmiaru okna (wartość domyślna: %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a colour (%5): it keeps its default (%4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default, %5 the form a colour is written in.</extracomment>
        <translation>%1: %2 &quot;%3&quot; nie jest kolorem (%5): pozostaje wartość domyślna (%4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a choice (%5, %6 or %7): it reads as %4</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default; %5 to %7 the choices as the file writes them.</extracomment>
        <translation>%1: %2 &quot;%3&quot; nie jest żadną z opcji (%5, %6 lub %7): odczytano jako %4</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a choice of strip size (%5, %6, %7 or %8): it reads as %4</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default; %5 to %8 the sizes as the file writes them.</extracomment>
        <translation>%1: %2 &quot;%3&quot; nie jest żadnym z rozmiarów paska (%5, %6, %7 lub %8): odczytano jako %4</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a number: the time in full screen keeps the size its font had (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default.</extracomment>
        <translation>%1: %2 &quot;%3&quot; nie jest liczbą: czas na pełnym ekranie zachowuje rozmiar swojej czcionki (wartość domyślna: %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a port (%5 to %6): the page is served only when the command line asks for it (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default; %5 and %6 the lowest and the highest port.</extracomment>
        <translation>%1: %2 &quot;%3&quot; nie jest portem (od %5 do %6): strona jest udostępniana tylko na żądanie z wiersza poleceń (wartość domyślna: %4)</translation>
    </message>
    <message>
        <source>%1: the timer never reads this line: it is no section, key or comment</source>
        <extracomment>%1 is the file and the line&apos;s number, as in: Timer.ini:4</extracomment>
        <translation>%1: timer nigdy nie czyta tego wiersza: nie jest to sekcja, klucz ani komentarz</translation>
    </message>
    <message>
        <source>%1: the timer never reads a section [%2]</source>
        <extracomment>%1 is the file and the line&apos;s number; %2 the section&apos;s name as the file has it.</extracomment>
        <translation>%1: timer nigdy nie czyta sekcji [%2]</translation>
    </message>
    <message>
        <source>%1: the timer reads only the first [%2] (line %3), never this one</source>
        <extracomment>%1 is the file and the line&apos;s number; %2 the section&apos;s name; %3 the number of the line that holds the first.</extracomment>
        <translation>%1: timer czyta tylko pierwszą sekcję [%2] (wiersz %3), nigdy tę</translation>
    </message>
    <message>
        <source>%1: %2 stands before any section, so the timer never reads it</source>
        <extracomment>%1 is the file and the line&apos;s number; %2 the key&apos;s name as the file has it.</extracomment>
        <translation>%1: %2 stoi przed pierwszą sekcją, więc timer nigdy tego nie czyta</translation>
    </message>
    <message>
        <source>%1: the timer never reads a key %2 in [%3]</source>
        <extracomment>%1 is the file and the line&apos;s number; %2 the key&apos;s name; %3 the section&apos;s.</extracomment>
        <translation>%1: timer nigdy nie czyta klucza %2 w sekcji [%3]</translation>
    </message>
    <message>
        <source>%1: the timer reads only the first %2 of [%3] (line %4), never this one</source>
        <extracomment>%1 is the file and the line&apos;s number; %2 the key&apos;s name; %3 the section&apos;s; %4 the number of the line that holds the first.</extracomment>
        <translation>%1: timer czyta tylko pierwszy klucz %2 w sekcji [%3] (wiersz %4), nigdy ten</translation>
    </message>
    <message>
        <source>%1; the timer runs on its defaults and writes nothing there</source>
        <extracomment>%1 says why the timer may not use its settings folder.</extracomment>
        <translation>%1; timer działa na ustawieniach domyślnych i niczego tam nie zapisuje</translation>
    </message>
    <message>
        <source>the settings folder %1 can be written</source>
        <translation>w folderze ustawień %1 można zapisywać</translation>
    </message>
    <message>
        <source>the settings folder %1 cannot be written: changes are not saved</source>
        <translation>w folderze ustawień %1 nie można zapisywać: zmiany nie są zachowywane</translation>
    </message>
    <message>
        <source>the settings folder %1 is made at the first change</source>
        <translation>folder ustawień %1 zostanie utworzony przy pierwszej zmianie</translation>
    </message>
    <message>
        <source>the settings folder %1 cannot be made: changes are not saved</source>
        <translation>nie można utworzyć folderu ustawień %1: zmiany nie są zachowywane</translation>
    </message>
    <message>
        <source>%1 does not exist yet: every setting takes its default</source>
        <extracomment>%1 is the settings file, with its path.</extracomment>
        <translation>%1 jeszcze nie istnieje: wszystkie ustawienia mają wartości domyślne</translation>
    </message>
    <message>
        <source>%1 cannot be read: every setting takes its default</source>
        <translation>nie można odczytać %1: wszystkie ustawienia mają wartości domyślne</translation>
    </message>
    <message>
        <source>%1 cannot be written: changes are not saved</source>
        <translation>nie można zapisać %1: zmiany nie są zachowywane</translation>
    </message>
    <message>
        <source>the settings folder %1 belongs to another user</source>
        <translation>folder ustawień %1 należy do innego użytkownika</translation>
    </message>
    <message>
        <source>the settings folder %1 would be made in %2, which belongs to another user</source>
        <extracomment>%1 is the settings folder, %2 the nearest folder above it that exists.</extracomment>
        <translation>folder ustawień %1 zostałby utworzony w %2, który należy do innego użytkownika</translation>
    </message>
    <message>
        <source>others may write the settings folder %1</source>
        <translation>inni użytkownicy mogą zapisywać w folderze ustawień %1</translation>
    </message>
    <message>
        <source>the settings folder %1 would be made in %2, which others may write</source>
        <extracomment>%1 is the settings folder, %2 the nearest folder above it that exists.</extracomment>
        <translation>folder ustawień %1 zostałby utworzony w %2, w którym mogą zapisywać inni użytkownicy</translation>
    </message>
    <message>
        <source>not a whole RIFF/WAVE file with sound data</source>
        <extracomment>RIFF/WAVE names the file&apos;s format: keep it.</extracomment>
        <translation>to nie jest kompletny plik RIFF/WAVE z danymi dźwiękowymi</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>nie ma takiego pliku</translation>
    </message>
    <message>
        <source>format tag %1, %2 bits, %3 channel(s), %4 Hz, %5 bytes of sound; the player sounds PCM (tag 1) of 8 or 16 bits in one or two channels</source>
        <extracomment>What the file holds against what the player sounds; RIFF/WAVE, PCM and Hz stay as they are.</extracomment>
        <translation>znacznik formatu %1, bity: %2, kanały: %3, %4 Hz, bajty dźwięku: %5; odtwarzacz obsługuje PCM (znacznik 1) 8- lub 16-bitowy, z jednym lub dwoma kanałami</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 ma więcej znaków niż %2</translation>
    </message>
    <message>
        <source>the time of day is empty</source>
        <translation>nie podano godziny</translation>
    </message>
    <message>
        <source>%1 is not a time of day</source>
        <translation>%1 nie jest prawidłową godziną</translation>
    </message>
    <message>
        <source>%1; write 14:30, 14:30:15 or 2:30pm</source>
        <extracomment>%1 is a fault, as in: time of day &quot;25.00&quot; is not a time of day. The forms are what the program reads: keep them as they are.</extracomment>
        <translation>%1; wpisz 14:30, 14:30:15 lub 2:30pm</translation>
    </message>
    <message>
        <source>%1 has minutes beyond 59</source>
        <translation>%1 ma liczbę minut większą niż 59</translation>
    </message>
    <message>
        <source>%1 has seconds beyond 59</source>
        <translation>%1 ma liczbę sekund większą niż 59</translation>
    </message>
    <message>
        <source>%1 has an hour that is not 1 to 12 before am or pm</source>
        <extracomment>am and pm are what the program reads: keep them as they are.</extracomment>
        <translation>%1 ma przed am lub pm godzinę spoza zakresu od 1 do 12</translation>
    </message>
    <message>
        <source>%1 has hours beyond 23</source>
        <translation>%1 ma liczbę godzin większą niż 23</translation>
    </message>
    <message>
        <source>time of day %1</source>
        <extracomment>%1 is the time of day given, in quotes, as in: time of day &quot;25:00&quot; has hours beyond 23</extracomment>
        <translation>godzina %1</translation>
    </message>
    <message>
        <source>Start the countdown, as GO! does.</source>
        <extracomment>GO! is the window&apos;s button: say it as the button says it.</extracomment>
        <translation>Uruchamia odliczanie, jak przycisk Start.</translation>
    </message>
    <message>
        <source>Hold the countdown, as PAUSE does.</source>
        <extracomment>PAUSE is the window&apos;s button: say it as the button says it.</extracomment>
        <translation>Wstrzymuje odliczanie, jak przycisk Pauza.</translation>
    </message>
    <message>
        <source>Put the set time back, as RESET does.</source>
        <extracomment>RESET is the window&apos;s button: say it as the button says it.</extracomment>
        <translation>Przywraca ustawiony czas, jak przycisk Reset.</translation>
    </message>
    <message>
        <source>Open the Timer Console.</source>
        <translation>Otwiera konsolę timera.</translation>
    </message>
    <message>
        <source>End the timer, as EXIT does.</source>
        <extracomment>EXIT is the window&apos;s button: say it as the button says it.</extracomment>
        <translation>Zamyka timer, jak przycisk Wyjdź.</translation>
    </message>
    <message>
        <source>Make the agenda&apos;s next segment ready; nothing after the last.</source>
        <translation>Przygotowuje następny punkt agendy; po ostatnim nic nie robi.</translation>
    </message>
    <message>
        <source>Make the agenda&apos;s previous segment ready; nothing before the first.</source>
        <translation>Przygotowuje poprzedni punkt agendy; przed pierwszym nic nie robi.</translation>
    </message>
    <message>
        <source>A countdown timer on the desktop. One timer runs per settings folder (the program&apos;s own, or ~/.config/vandrelix-timer for an installed package): when it runs already, the options are handed to it, and a start with none brings it to the front.</source>
        <extracomment>The path ~/.config/vandrelix-timer stays as it is.</extracomment>
        <translation>Timer odliczający czas na pulpicie. Na jeden folder ustawień działa jeden timer (folder samego programu lub ~/.config/vandrelix-timer w przypadku zainstalowanego pakietu): jeśli już działa, opcje są przekazywane do niego, a uruchomienie bez opcji przenosi go na wierzch.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Wyświetla tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Wyświetla wersję i kończy działanie.</translation>
    </message>
    <message>
        <source>Read Timer.ini as the timer would and print, one line each, every value that does not read in its form and what it reads as, every section or key the timer never reads, whether the settings folder can be written, and whether a sound device and each cue can be played; exit code 0 when all is well, 1 otherwise. Changes nothing and reaches no running timer.</source>
        <extracomment>Timer.ini is the settings file&apos;s name: keep it.</extracomment>
        <translation>Odczytuje Timer.ini tak jak timer i wypisuje, po jednym wierszu, każdą wartość niezgodną ze swoim formatem wraz z tym, jak zostanie odczytana, każdą sekcję lub klucz, których timer nigdy nie czyta, informację, czy w folderze ustawień można zapisywać, oraz czy jest urządzenie dźwiękowe i czy każdy sygnał da się odtworzyć; kod wyjścia 0, gdy wszystko jest w porządku, w przeciwnym razie 1. Niczego nie zmienia i nie łączy się z działającym timerem.</translation>
    </message>
    <message>
        <source>Count down to this time of day and start at once: 14:30, 14:30:15, 2:30pm or &quot;2:30 pm&quot;; today while it is still ahead, else tomorrow. PAUSE holds the time shown, GO goes on to the same end, RESET returns to the set time.</source>
        <extracomment>The times of day are what the program reads: keep them as they are. PAUSE, GO and RESET are the window&apos;s buttons.</extracomment>
        <translation>Odlicza do tej godziny, zaczynając od razu: 14:30, 14:30:15, 2:30pm lub &quot;2:30 pm&quot;; dziś, jeśli ta godzina jeszcze nie minęła, w przeciwnym razie jutro. Pauza zatrzymuje wyświetlany czas, Start odlicza dalej do tej samej godziny, Reset przywraca ustawiony czas.</translation>
    </message>
    <message>
        <source>Show TEXT to the speaker with the time (one line, at most 120 characters), or stock message 1 to 9 of Timer.ini&apos;s [Messages] by its number; --message= hides it.</source>
        <extracomment>TEXT names the option&apos;s value, and --message= is the option: keep them. Timer.ini and [Messages] are the settings file and its section: keep them too.</extracomment>
        <translation>Pokazuje prelegentowi TEXT obok czasu (jeden wiersz, najwyżej 120 znaków) albo gotowy komunikat o numerze od 1 do 9 z sekcji [Messages] pliku Timer.ini; --message= go ukrywa.</translation>
    </message>
    <message>
        <source>With --message: the message flashes for 5 seconds.</source>
        <extracomment>--message is the option: keep it.</extracomment>
        <translation>Z opcją --message: komunikat miga przez 5 sekund.</translation>
    </message>
    <message>
        <source>Add DURATION to the remaining time, or take it away with a minus: --add=1m, --add=-30s, --add=+1:00. The set time stays.</source>
        <extracomment>DURATION names the option&apos;s value, and the examples are what the program reads: keep them as they are.</extracomment>
        <translation>Dodaje DURATION do pozostałego czasu albo odejmuje, gdy poprzedza go minus: --add=1m, --add=-30s, --add=+1:00. Ustawiony czas się nie zmienia.</translation>
    </message>
    <message>
        <source>Load the agenda in FILE, a CSV table of segments, in place of the one loaded, ready at its first segment; a file that does not read is refused with a line for each fault and changes nothing.</source>
        <extracomment>FILE names the option&apos;s value: keep it.</extracomment>
        <translation>Wczytuje agendę z pliku FILE, tabeli CSV z punktami, w miejsce obecnej, gotową do startu od pierwszego punktu; plik, którego nie da się odczytać, zostaje odrzucony z osobnym wierszem dla każdego błędu i niczego nie zmienia.</translation>
    </message>
    <message>
        <source>Make the agenda&apos;s segment N ready, 1 for the first.</source>
        <extracomment>N names the option&apos;s value: keep it.</extracomment>
        <translation>Przygotowuje punkt N agendy (1 to pierwszy punkt).</translation>
    </message>
    <message>
        <source>Print the report of the running timer&apos;s agenda as CSV, a row for each run of a segment, planned against actual; exit code 1 when no agenda is loaded. Starts none.</source>
        <translation>Wypisuje raport agendy działającego timera jako CSV, wiersz dla każdego wykonania punktu, z czasem planowanym i rzeczywistym; kod wyjścia 1, gdy nie wczytano agendy. Nie uruchamia timera.</translation>
    </message>
    <message>
        <source>Print the state and remaining time of the running timer, as in &quot;running 0:12:34&quot;, or past zero the time over, as in &quot;overtime 0:01:23&quot; or &quot;paused +0:01:23&quot;, then, in the caution, warning or overtime stage, a line such as &quot;stage warning&quot;, and while an agenda is loaded a line such as &quot;segment 2/5 Questions&quot;; starts none.</source>
        <extracomment>The lines in quotes are what --status prints, the same in every language: keep them as they are.</extracomment>
        <translation>Wypisuje stan i pozostały czas działającego timera, np. &quot;running 0:12:34&quot;, a po przekroczeniu zera czas ponad limit, np. &quot;overtime 0:01:23&quot; lub &quot;paused +0:01:23&quot;, następnie na etapie uwagi, ostrzeżenia lub przekroczenia wiersz taki jak &quot;stage warning&quot;, a gdy wczytano agendę, wiersz taki jak &quot;segment 2/5 Questions&quot;; nie uruchamia timera.</translation>
    </message>
    <message>
        <source>Serve the running timer&apos;s page, on PORT when given as --web=PORT (8765 unless Timer.ini names another), to this computer only; prints the address and the control token, the control link ready to open, and the message link, which may only show and hide messages.</source>
        <extracomment>PORT names the option&apos;s value, --web=PORT is the option, and Timer.ini the settings file: keep them.</extracomment>
        <translation>Udostępnia stronę działającego timera tylko temu komputerowi, na porcie PORT, jeśli podano --web=PORT (8765, chyba że Timer.ini wskazuje inny); wypisuje adres i token sterowania, gotowy do otwarcia link sterowania oraz link komunikatów, który pozwala tylko pokazywać i ukrywać komunikaty.</translation>
    </message>
    <message>
        <source>As --web, listening on every network interface, so a phone or another computer can open the page.</source>
        <extracomment>--web is the option: keep it.</extracomment>
        <translation>Jak --web, ale nasłuchuje na wszystkich interfejsach sieciowych, więc stronę może otworzyć telefon lub inny komputer.</translation>
    </message>
    <message>
        <source>Set the countdown to this time and start it: 5 (minutes), 5:30, 1:05:30, 90s, 10m, &quot;5 min&quot;, 1h30m, 1h30, 1.5h or &quot;1 hour 5 minutes 30 seconds&quot;; 0:00:01 to 23:59:59.</source>
        <extracomment>The times are what the program reads: keep them as they are.</extracomment>
        <translation>Ustawia odliczanie na ten czas i je uruchamia: 5 (minut), 5:30, 1:05:30, 90s, 10m, &quot;5 min&quot;, 1h30m, 1h30, 1.5h lub &quot;1 hour 5 minutes 30 seconds&quot;; od 0:00:01 do 23:59:59.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <extracomment>%1 is the option given, in quotes.</extracomment>
        <translation>nieznana opcja %1</translation>
    </message>
    <message>
        <source>the agenda file&apos;s name is empty</source>
        <translation>nazwa pliku agendy jest pusta</translation>
    </message>
    <message>
        <source>segment %1 is not a segment&apos;s number; give 1 for the first</source>
        <translation>punkt %1 nie jest numerem punktu; pierwszy punkt to 1</translation>
    </message>
    <message>
        <source>web port %1 is not a port; give a number from 1 to 65535</source>
        <translation>port WWW %1 nie jest portem; podaj liczbę od 1 do 65535</translation>
    </message>
    <message>
        <source>cannot show %1: %2</source>
        <extracomment>%1 is the message given, in quotes; %2 why it cannot be shown.</extracomment>
        <translation>nie można pokazać %1: %2</translation>
    </message>
    <message>
        <source>%1 goes with a message: %2</source>
        <extracomment>%1 is an option, %2 the options to give: they stay as they are.</extracomment>
        <translation>%1 wymaga komunikatu: %2</translation>
    </message>
    <message>
        <source>two times given (%1 and %2); give at most one</source>
        <translation>podano dwa czasy (%1 i %2); podaj najwyżej jeden</translation>
    </message>
    <message>
        <source>a time and %1 given; give one of them</source>
        <extracomment>%1 is the option, which stays as it is.</extracomment>
        <translation>podano czas i %1; podaj tylko jedno z nich</translation>
    </message>
    <message>
        <source>the running timer did not take %1: %2</source>
        <extracomment>%1 is the name of the call on the session bus, which stays as it is; %2 the timer&apos;s answer.</extracomment>
        <translation>działający timer nie przyjął %1: %2</translation>
    </message>
    <message>
        <source>the running timer did not say how it stands</source>
        <translation>działający timer nie podał swojego stanu</translation>
    </message>
    <message>
        <source>stock message %1 is empty; set it in %2&apos;s %3</source>
        <extracomment>%1 is the message&apos;s number; %2 the settings file and %3 its section, which stay as they are.</extracomment>
        <translation>gotowy komunikat %1 jest pusty; ustaw go w pliku %2, w sekcji %3</translation>
    </message>
    <message>
        <source>stock message %1 cannot be shown: %2</source>
        <translation>nie można pokazać gotowego komunikatu %1: %2</translation>
    </message>
    <message>
        <source>a timer already runs in this program&apos;s folder but cannot be reached</source>
        <translation>w folderze tego programu działa już timer, ale nie można się z nim połączyć</translation>
    </message>
    <message>
        <source>no timer is running in this program&apos;s folder</source>
        <translation>w folderze tego programu nie działa żaden timer</translation>
    </message>
    <message>
        <source>no running timer could be reached (no session bus)</source>
        <translation>nie można połączyć się z działającym timerem (brak magistrali sesji)</translation>
    </message>
    <message>
        <source>%1; starting one here</source>
        <extracomment>%1 says that no running timer could be reached.</extracomment>
        <translation>%1; uruchamiam nowy tutaj</translation>
    </message>
    <message>
        <source>%1 must lie between 0:00:01 and 23:59:59</source>
        <translation>%1 musi mieścić się między 0:00:01 a 23:59:59</translation>
    </message>
    <message>
        <source>the time is empty</source>
        <translation>nie podano czasu</translation>
    </message>
    <message>
        <source>%1 is negative</source>
        <translation>%1: wartość ujemna</translation>
    </message>
    <message>
        <source>%1 is not a whole number of seconds</source>
        <translation>%1 nie jest całkowitą liczbą sekund</translation>
    </message>
    <message>
        <source>%1 is not a time</source>
        <extracomment>%1 names the text given: time &quot;5:75x&quot;, or an agenda file&apos;s column and cell, as in: duration &quot;5:75x&quot;</extracomment>
        <translation>%1 nie jest prawidłowym czasem</translation>
    </message>
    <message>
        <source>%1; write 5, 5:30, 1:05:30, 90s, 10m or 1h30m</source>
        <extracomment>%1 is a fault, as in: time &quot;5:75x&quot; is not a time. The forms are what the program reads: keep them as they are.</extracomment>
        <translation>%1; wpisz 5, 5:30, 1:05:30, 90s, 10m lub 1h30m</translation>
    </message>
    <message>
        <source>time %1</source>
        <extracomment>%1 is the time given, in quotes, as in: time &quot;5:75&quot; has seconds beyond 59</extracomment>
        <translation>czas %1</translation>
    </message>
    <message>
        <source>cannot add %1: %2</source>
        <translation>nie można dodać %1: %2</translation>
    </message>
</context>
<context>
    <name>Forms</name>
    <message>
        <source>%1 - ActiveX Control<byte value="xd"/>
Written for %2 by its developers<byte value="xd"/>
Copyright (c) the %2 developers</source>
        <extracomment>A control&apos;s about box: %1 is the control&apos;s name, %2 the program&apos;s.</extracomment>
        <translation>%1 - kontrolka ActiveX<byte value="xd"/>
Napisana dla programu %2 przez jego twórców<byte value="xd"/>
Copyright (c) twórcy programu %2</translation>
    </message>
    <message>
        <source>%1 has no %2</source>
        <extracomment>A module without its entry: %1 is the library&apos;s path, %2 the entry&apos;s name.</extracomment>
        <translation>%1 nie zawiera %2</translation>
    </message>
    <message>
        <source>no %1 beside the program</source>
        <extracomment>A module not found: %1 is the library&apos;s file name.</extracomment>
        <translation>brak %1 obok programu</translation>
    </message>
    <message>
        <source>cannot show the timer: no X server answers and no Wayland session runs</source>
        <translation>nie można pokazać timera: żaden serwer X nie odpowiada i nie działa sesja Wayland</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>cannot count to %1: it is now or less than a second ahead</source>
        <extracomment>the time of day asked for, as 14:30:00</extracomment>
        <translation>nie można odliczać do %1: to teraz lub za mniej niż sekundę</translation>
    </message>
    <message>
        <source>cannot count to %1: it is more than 23:59:59 ahead</source>
        <extracomment>the time of day asked for, as 14:30:00</extracomment>
        <translation>nie można odliczać do %1: to za więcej niż 23:59:59</translation>
    </message>
    <message>
        <source>right-click to show console</source>
        <translation>kliknij prawym przyciskiem, aby pokazać konsolę</translation>
    </message>
    <message>
        <source>+%1 over</source>
        <extracomment>the agenda runs later than planned by this time</extracomment>
        <translation>+%1 po czasie</translation>
    </message>
    <message>
        <source>%1 under</source>
        <extracomment>the agenda runs earlier than planned by this time</extracomment>
        <translation>%1 przed czasem</translation>
    </message>
    <message>
        <source>on time</source>
        <extracomment>the agenda runs as planned</extracomment>
        <translation>zgodnie z planem</translation>
    </message>
    <message>
        <source>Segment</source>
        <extracomment>the name a screen reader gives the line with the agenda&apos;s segment now running</extracomment>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Next segment</source>
        <extracomment>the name a screen reader gives the line with the segment after it</extracomment>
        <translation>Następny punkt</translation>
    </message>
    <message>
        <source>Over or under</source>
        <extracomment>the name a screen reader gives the line with how far the agenda runs ahead or behind</extracomment>
        <translation>Opóźnienie lub wyprzedzenie</translation>
    </message>
    <message>
        <source>Next: %1 %2</source>
        <extracomment>the next segment&apos;s title, then how long it is planned to run</extracomment>
        <translation>Następny: %1 %2</translation>
    </message>
    <message>
        <source>%1 (%2 of %3) — next: %4</source>
        <extracomment>the segment&apos;s title, its number, how many there are, and the next one&apos;s title</extracomment>
        <translation>%1 (%2 z %3) — następny: %4</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <extracomment>the segment&apos;s title, its number and how many there are</extracomment>
        <translation>%1 (%2 z %3)</translation>
    </message>
    <message>
        <source>TIME&apos;S UP!</source>
        <extracomment>the title of the box that pops up as the countdown reaches zero</extracomment>
        <translation>CZAS MINĄŁ!</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>the strip&apos;s button that ends the program</extracomment>
        <translation>Wyjdź</translation>
    </message>
    <message>
        <source>GO!</source>
        <extracomment>the strip&apos;s button that starts the countdown</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <extracomment>the strip&apos;s button that pauses the countdown</extracomment>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>RESET</source>
        <extracomment>the strip&apos;s button that sets the countdown back to its start time</extracomment>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Zawsze na wierzchu</translation>
    </message>
    <message>
        <source>Full Screen mode</source>
        <translation>Tryb pełnoekranowy</translation>
    </message>
    <message>
        <source>Sticky</source>
        <extracomment>the strip snaps to the screen&apos;s edges as it is dragged near them</extracomment>
        <translation>Przyciąganie do krawędzi</translation>
    </message>
    <message>
        <source>Shhhhh!</source>
        <extracomment>turns the cues off: no sound at all</extracomment>
        <translation>Ciiiii!</translation>
    </message>
    <message>
        <source>Count past zero</source>
        <extracomment>at zero the countdown goes on counting the time over</extracomment>
        <translation>Licz dalej po zerze</translation>
    </message>
    <message>
        <source>Signals</source>
        <extracomment>a submenu: the caution stage and the flash at zero</extracomment>
        <translation>Sygnały</translation>
    </message>
    <message>
        <source>No flash</source>
        <translation>Bez migania</translation>
    </message>
    <message>
        <source>Flash at zero</source>
        <extracomment>the time flashes as the countdown reaches zero</extracomment>
        <translation>Miganie przy zerze</translation>
    </message>
    <message>
        <source>Flash over time</source>
        <extracomment>the time flashes while it counts past zero</extracomment>
        <translation>Miganie po czasie</translation>
    </message>
    <message>
        <source>Strip size</source>
        <translation>Rozmiar paska</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>a size of the strip, in per cent of its own</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Panel sterowania</translation>
    </message>
    <message>
        <source>Count to a time of day…</source>
        <translation>Odliczaj do godziny…</translation>
    </message>
    <message>
        <source>Agenda</source>
        <extracomment>the list of segments run one after another: a submenu, and its messages&apos; title</extracomment>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Open…</source>
        <extracomment>opens an agenda file</extracomment>
        <translation>Otwórz…</translation>
    </message>
    <message>
        <source>Edit…</source>
        <extracomment>edits the agenda as a table</extracomment>
        <translation>Edytuj…</translation>
    </message>
    <message>
        <source>Close agenda</source>
        <translation>Zamknij agendę</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>goes on to the agenda&apos;s next segment</extracomment>
        <translation>Następny punkt</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>goes back to the agenda&apos;s previous segment</extracomment>
        <translation>Poprzedni punkt</translation>
    </message>
    <message>
        <source>Save report</source>
        <extracomment>saves the agenda&apos;s planned against actual times</extracomment>
        <translation>Zapisz raport</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Open agenda</source>
        <translation>Otwórz agendę</translation>
    </message>
    <message>
        <source>Agenda (*.csv);;All files (*)</source>
        <translation>Agenda (*.csv);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Caution at %1</source>
        <extracomment>the caution stage, which comes at this time left; the time is as 5:00 or 1:30:00</extracomment>
        <translation>Uwaga przy %1</translation>
    </message>
    <message>
        <source>The report was written to %1</source>
        <translation>Raport zapisano w %1</translation>
    </message>
    <message>
        <source>The report was not written: %1</source>
        <translation>Nie zapisano raportu: %1</translation>
    </message>
    <message>
        <source>caution</source>
        <extracomment>the countdown&apos;s stage as a screen reader tells it: the caution time has come</extracomment>
        <translation>uwaga</translation>
    </message>
    <message>
        <source>warning</source>
        <extracomment>the countdown&apos;s stage as a screen reader tells it: the warning time has come</extracomment>
        <translation>ostrzeżenie</translation>
    </message>
    <message>
        <source>overtime</source>
        <extracomment>the countdown&apos;s stage as a screen reader tells it: counting past zero</extracomment>
        <translation>przekroczenie czasu</translation>
    </message>
    <message>
        <source>the message is empty</source>
        <translation>komunikat jest pusty</translation>
    </message>
    <message>
        <source>the message has %1 characters; at most %2 are shown</source>
        <extracomment>%1 is always more than %2, the most a message may have</extracomment>
        <translation>komunikat jest za długi (liczba znaków: %1); pokazywanych jest najwyżej %2</translation>
    </message>
    <message>
        <source>the message must be one line, without control characters</source>
        <translation>komunikat musi mieć jeden wiersz, bez znaków sterujących</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>en</source>
        <extracomment>The page&apos;s language as HTML names it (de, pt-BR): the code of this translation.</extracomment>
        <translation>pl</translation>
    </message>
    <message>
        <source>Segment</source>
        <extracomment>Header of the agenda&apos;s table: the segment&apos;s title.</extracomment>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Planned</source>
        <extracomment>Header of the agenda&apos;s table: the time the segment was given.</extracomment>
        <translation>Planowany</translation>
    </message>
    <message>
        <source>Actual</source>
        <extracomment>Header of the agenda&apos;s table: the time each run took, and from when to when.</extracomment>
        <translation>Rzeczywisty</translation>
    </message>
    <message>
        <source>Over/under</source>
        <extracomment>Header of the agenda&apos;s table: how far each run went over (+) or under (-) its time.</extracomment>
        <translation>Różnica</translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>Header of the agenda&apos;s table: the segment&apos;s note.</extracomment>
        <translation>Notatka</translation>
    </message>
    <message>
        <source>Message to the speaker</source>
        <translation>Komunikat dla prelegenta</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Button: sends the message typed beside it to the speaker&apos;s screen.</extracomment>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>flash</source>
        <extracomment>Check box: the message flashes as it appears.</extracomment>
        <translation>miganie</translation>
    </message>
    <message>
        <source>take the message away</source>
        <translation>usuń komunikat</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>Button: takes the message off the speaker&apos;s screen.</extracomment>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>Button: makes the agenda&apos;s previous segment ready.</extracomment>
        <translation>Poprzedni</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button: makes the agenda&apos;s next segment ready.</extracomment>
        <translation>Następny</translation>
    </message>
    <message>
        <source>Segment to make ready</source>
        <translation>Punkt do przygotowania</translation>
    </message>
    <message>
        <source>make this segment ready</source>
        <translation>przygotuj ten punkt</translation>
    </message>
    <message>
        <source>Make ready</source>
        <extracomment>Button: makes the segment chosen beside it ready to run.</extracomment>
        <translation>Przygotuj</translation>
    </message>
    <message>
        <source>GO!</source>
        <extracomment>Button: starts the countdown.</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <extracomment>Button: pauses the countdown.</extracomment>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>RESET</source>
        <extracomment>Button: sets the countdown back to its set time.</extracomment>
        <translation>Reset</translation>
    </message>
    <message>
        <source>one minute less</source>
        <translation>minuta mniej</translation>
    </message>
    <message>
        <source>one minute more</source>
        <translation>minuta więcej</translation>
    </message>
    <message>
        <source>Time of day to count to</source>
        <translation>Godzina, do której odliczać</translation>
    </message>
    <message>
        <source>count down to this time of day</source>
        <translation>odliczaj do tej godziny</translation>
    </message>
    <message>
        <source>Count to</source>
        <extracomment>Button: counts down to the time of day given beside it.</extracomment>
        <translation>Odliczaj do</translation>
    </message>
    <message>
        <source>until {time}</source>
        <extracomment>Under the time: the time of day the countdown ends at. Keep {time}.</extracomment>
        <translation>do {time}</translation>
    </message>
    <message>
        <source>dismissed {time}</source>
        <extracomment>Under the message: when the speaker dismissed it. Keep {time}.</extracomment>
        <translation>zamknięty o {time}</translation>
    </message>
    <message>
        <source>{n} of {count}: {title}</source>
        <extracomment>The agenda&apos;s current segment: its number, how many there are, its title. Keep the names in braces.</extracomment>
        <translation>{n} z {count}: {title}</translation>
    </message>
    <message>
        <source>over/under {time}</source>
        <extracomment>How far the agenda runs over (+) or under (-) its plan so far. Keep {time}.</extracomment>
        <translation>różnica {time}</translation>
    </message>
    <message>
        <source>No live connection to the timer (too many viewers, or it stopped); trying again.</source>
        <translation>Brak połączenia na żywo z timerem (zbyt wielu widzów albo timer został zatrzymany); ponawiam próbę.</translation>
    </message>
    <message>
        <source>Connection to the timer lost; trying again.</source>
        <translation>Utracono połączenie z timerem; ponawiam próbę.</translation>
    </message>
    <message>
        <source>The timer could not be reached.</source>
        <translation>Nie można połączyć się z timerem.</translation>
    </message>
    <message>
        <source>The message token of this link is not this timer&apos;s, so this page only shows the time.</source>
        <translation>Token komunikatów w tym linku nie należy do tego timera, więc ta strona pokazuje tylko czas.</translation>
    </message>
    <message>
        <source>The control token of this link is not this timer&apos;s, so this page only shows the time.</source>
        <translation>Token sterowania w tym linku nie należy do tego timera, więc ta strona pokazuje tylko czas.</translation>
    </message>
</context>
<context>
    <name>Prefs</name>
    <message>
        <source> Timer Console</source>
        <extracomment>The console&apos;s window title; keep the blank before it.</extracomment>
        <translation> Konsola timera</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Godziny</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuty</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
    <message>
        <source>message displayed when timer is paused</source>
        <translation>komunikat wyświetlany podczas pauzy</translation>
    </message>
    <message>
        <source>minutes left when warning is sounded</source>
        <translation>minuty do końca w chwili ostrzeżenia</translation>
    </message>
    <message>
        <source>seconds left when warning is sounded</source>
        <translation>sekundy do końca w chwili ostrzeżenia</translation>
    </message>
    <message>
        <source>hours left when warning is sounded</source>
        <translation>godziny do końca w chwili ostrzeżenia</translation>
    </message>
    <message>
        <source>Sound Warning At</source>
        <extracomment>&quot;Sound&quot; as a verb: the check box standing as the warning frame&apos;s caption; the three time fields follow.</extracomment>
        <translation>Ostrzegaj przy</translation>
    </message>
    <message>
        <source>sound warning at specified time</source>
        <translation>odtwórz ostrzeżenie w podanym czasie</translation>
    </message>
    <message>
        <source>standard message displayed when timer reaches zero</source>
        <translation>standardowy komunikat wyświetlany, gdy timer dojdzie do zera</translation>
    </message>
    <message>
        <source>by %1</source>
        <extracomment>The credit under the program&apos;s name on the console&apos;s banner; %1 is the maker&apos;s name.</extracomment>
        <translation>autor: %1</translation>
    </message>
    <message>
        <source>Countdown From </source>
        <extracomment>The frame around the set time&apos;s three fields; keep the blank after it.</extracomment>
        <translation>Odliczaj od </translation>
    </message>
    <message>
        <source>set seconds</source>
        <translation>ustaw sekundy</translation>
    </message>
    <message>
        <source>set minutes</source>
        <translation>ustaw minuty</translation>
    </message>
    <message>
        <source>set hours</source>
        <translation>ustaw godziny</translation>
    </message>
    <message>
        <source>custom popup message</source>
        <translation>własny komunikat w okienku</translation>
    </message>
    <message>
        <source>Popup message at times-up:</source>
        <translation>Okienko po upływie czasu:</translation>
    </message>
    <message>
        <source>popup a message after time has elapsed</source>
        <translation>pokaż okienko z komunikatem po upływie czasu</translation>
    </message>
    <message>
        <source>Pause message:</source>
        <translation>Przy pauzie:</translation>
    </message>
    <message>
        <source>Time&apos;s up message:</source>
        <translation>Po upływie czasu:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A time field&apos;s accessible name: %1 is its frame&apos;s caption, %2 the caption beside it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Visit My Website</source>
        <extracomment>A link on the console&apos;s banner that opens the program&apos;s website.</extracomment>
        <translation>Odwiedź stronę</translation>
    </message>
    <message>
        <source>E-mail Me</source>
        <extracomment>A link on the console&apos;s banner that writes an e-mail to the program&apos;s developers.</extracomment>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>TIME&apos;S UP!</source>
        <translation>CZAS MINĄŁ!</translation>
    </message>
    <message>
        <source>PAUSED</source>
        <translation>PAUZA</translation>
    </message>
    <message>
        <source>Your time has expired!</source>
        <translation>Twój czas minął!</translation>
    </message>
    <message>
        <source>Wrap up, please</source>
        <translation>Proszę kończyć</translation>
    </message>
    <message>
        <source>Five minutes left</source>
        <translation>Zostało pięć minut</translation>
    </message>
    <message>
        <source>Time for questions</source>
        <translation>Czas na pytania</translation>
    </message>
    <message>
        <source>Please speak up</source>
        <translation>Proszę mówić głośniej</translation>
    </message>
    <message>
        <source>Please slow down</source>
        <translation>Proszę mówić wolniej</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>too many connections; try again later</source>
        <translation>zbyt wiele połączeń; spróbuj ponownie później</translation>
    </message>
    <message>
        <source>too many connections from one address; try again later</source>
        <translation>zbyt wiele połączeń z jednego adresu; spróbuj ponownie później</translation>
    </message>
    <message>
        <source>no such page</source>
        <translation>nie ma takiej strony</translation>
    </message>
    <message>
        <source>no protocol upgrades here</source>
        <translation>zmiana protokołu nie jest tu obsługiwana</translation>
    </message>
    <message>
        <source>this server answers only to its own loopback address</source>
        <translation>ten serwer odpowiada tylko pod własnym adresem pętli zwrotnej</translation>
    </message>
    <message>
        <source>this server answers only to this machine&apos;s own names and addresses</source>
        <translation>ten serwer odpowiada tylko pod własnymi nazwami i adresami tego komputera</translation>
    </message>
    <message>
        <source>method not allowed here</source>
        <translation>ta metoda jest tu niedozwolona</translation>
    </message>
    <message>
        <source>requests from other sites are refused</source>
        <translation>żądania z innych witryn są odrzucane</translation>
    </message>
    <message>
        <source>the message token only shows and hides messages</source>
        <translation>token komunikatów pozwala tylko pokazywać i ukrywać komunikaty</translation>
    </message>
    <message>
        <source>the control token is missing or wrong</source>
        <translation>brak tokenu sterowania lub jest on błędny</translation>
    </message>
    <message>
        <source>the control or message token is missing or wrong</source>
        <translation>brak tokenu sterowania lub komunikatów albo jest on błędny</translation>
    </message>
    <message>
        <source>give the seconds to add as /add?seconds=N, a whole number</source>
        <extracomment>Keep /add?seconds=N as it is.</extracomment>
        <translation>podaj liczbę sekund do dodania jako /add?seconds=N, liczbę całkowitą</translation>
    </message>
    <message>
        <source>give the time of day to count to as /until?time=HH:MM</source>
        <extracomment>Keep /until?time=HH:MM as it is.</extracomment>
        <translation>podaj godzinę, do której odliczać, jako /until?time=HH:MM</translation>
    </message>
    <message>
        <source>give the segment to make ready as /segment?n=N, from 1</source>
        <extracomment>Keep /segment?n=N as it is.</extracomment>
        <translation>podaj punkt do przygotowania jako /segment?n=N, licząc od 1</translation>
    </message>
    <message>
        <source>give /message?flash=1 to flash the message, or no query</source>
        <extracomment>Keep /message?flash=1 as it is.</extracomment>
        <translation>podaj /message?flash=1, aby komunikat migał, albo nie podawaj parametrów</translation>
    </message>
    <message>
        <source>send the message as Content-Type: text/plain; charset=utf-8</source>
        <extracomment>Keep Content-Type: text/plain; charset=utf-8 as it is.</extracomment>
        <translation>wyślij komunikat jako Content-Type: text/plain; charset=utf-8</translation>
    </message>
    <message>
        <source>cannot serve the page: %1</source>
        <extracomment>%1 why the program&apos;s web module cannot be opened.</extracomment>
        <translation>nie można udostępnić strony: %1</translation>
    </message>
    <message>
        <source>%1; the timer runs without it</source>
        <extracomment>After the program&apos;s name at start: %1 why the page cannot be served.</extracomment>
        <translation>%1; timer działa bez niej</translation>
    </message>
    <message>
        <source>no agenda is loaded</source>
        <translation>nie wczytano żadnej agendy</translation>
    </message>
    <message>
        <source>every interface</source>
        <extracomment>Where the page is served, in place of an address: on all of the machine&apos;s networks.</extracomment>
        <translation>wszystkich interfejsach</translation>
    </message>
    <message>
        <source>cannot serve the page on %1 port %2: %3</source>
        <extracomment>%1 the address or &quot;every interface&quot;, %2 the port, %3 the system&apos;s reason.</extracomment>
        <translation>nie można udostępnić strony na %1, port %2: %3</translation>
    </message>
    <message>
        <source>; it is still served on %1 port %2</source>
        <extracomment>Follows the reason a port was not had: %1 the address or &quot;every interface&quot;, %2 the port.</extracomment>
        <translation>; strona jest nadal udostępniana na %1, port %2</translation>
    </message>
    <message>
        <source>too many messages at once on one connection; wait a moment</source>
        <translation>zbyt wiele wiadomości naraz w jednym połączeniu; poczekaj chwilę</translation>
    </message>
</context>
<context>
    <name>countdown::AgendaEditor</name>
    <message>
        <source>%1 of segment %2</source>
        <extracomment>a cell being typed in: its column&apos;s name, then its row&apos;s number</extracomment>
        <translation>%1 punktu %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>what a button does, then its key</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Nie zapisano: %1</translation>
    </message>
    <message>
        <source>New agenda</source>
        <translation>Nowa agenda</translation>
    </message>
    <message>
        <source>Agenda %1</source>
        <translation>Agenda %1</translation>
    </message>
    <message>
        <source>A row for each segment, run one after another from the top.</source>
        <translation>Jeden wiersz na punkt; punkty są wykonywane kolejno od góry.</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Type to edit a cell. Insert adds a row, Delete removes one, Alt+Up and Alt+Down move it.</source>
        <translation>Pisz, aby edytować komórkę. Insert dodaje wiersz, Delete go usuwa, Alt+Strzałka w górę i Alt+Strzałka w dół go przesuwają.</translation>
    </message>
    <message>
        <source>Table corner</source>
        <translation>Narożnik tabeli</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Dodaj</translation>
    </message>
    <message>
        <source>Add segment</source>
        <translation>Dodaj punkt</translation>
    </message>
    <message>
        <source>Add a segment below the selected one</source>
        <translation>Dodaj punkt pod zaznaczonym</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Remove segment</source>
        <translation>Usuń punkt</translation>
    </message>
    <message>
        <source>Remove the selected segment</source>
        <translation>Usuń zaznaczony punkt</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>W &amp;górę</translation>
    </message>
    <message>
        <source>Move segment up</source>
        <translation>Przenieś punkt w górę</translation>
    </message>
    <message>
        <source>Move the selected segment up</source>
        <translation>Przenieś zaznaczony punkt w górę</translation>
    </message>
    <message>
        <source>Move &amp;down</source>
        <translation>W d&amp;ół</translation>
    </message>
    <message>
        <source>Move segment down</source>
        <translation>Przenieś punkt w dół</translation>
    </message>
    <message>
        <source>Move the selected segment down</source>
        <translation>Przenieś zaznaczony punkt w dół</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save the agenda and run it as it now is</source>
        <translation>Zapisz agendę i wykonuj ją w obecnej postaci</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Zapisz &amp;jako…</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Save the agenda to another file and run it</source>
        <translation>Zapisz agendę w innym pliku i wykonuj ją</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Zamknij bez zapisywania</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Save agenda as</source>
        <translation>Zapisz agendę jako</translation>
    </message>
    <message>
        <source>Agenda (*.csv)</source>
        <translation>Agenda (*.csv)</translation>
    </message>
    <message>
        <source>No segments yet: Insert adds one.</source>
        <extracomment>Insert is the key</extracomment>
        <translation>Brak punktów: klawisz Insert dodaje nowy.</translation>
    </message>
</context>
<context>
    <name>countdown::AgendaTable</name>
    <message>
        <source>Duration or end</source>
        <extracomment>a column: how long a segment runs, or the time of day it ends</extracomment>
        <translation>Czas trwania lub koniec</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>a column: the time left at which the warning comes</extracomment>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Caution</source>
        <extracomment>a column: the time left at which the caution comes</extracomment>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Then</source>
        <extracomment>a column: what happens at zero, wait for GO or go on to the next segment</extracomment>
        <translation>Potem</translation>
    </message>
    <message>
        <source>Message</source>
        <extracomment>a column: the message shown to the speaker as the segment starts</extracomment>
        <translation>Komunikat</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notatka</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>How long the segment runs (5, 5:30, 1:05:30, 90s, 10m, 1h30m), or the time of day it runs to (until 14:30).</source>
        <extracomment>the forms the agenda file reads (90s, 10m, 1h30m, until) stay as they are</extracomment>
        <translation>Jak długo trwa punkt (5, 5:30, 1:05:30, 90s, 10m, 1h30m) albo do której godziny trwa (until 14:30).</translation>
    </message>
    <message>
        <source>When the warning comes; empty: the settings&apos; time.</source>
        <translation>Kiedy pojawia się ostrzeżenie; puste: czas z ustawień.</translation>
    </message>
    <message>
        <source>When the caution comes; empty: the settings&apos; time.</source>
        <translation>Kiedy pojawia się uwaga; puste: czas z ustawień.</translation>
    </message>
    <message>
        <source>At zero: wait for GO, or go on to the next segment at once.</source>
        <extracomment>GO is the strip&apos;s button; the words the agenda file reads are wait and go</extracomment>
        <translation>Przy zerze: czekaj na Start albo od razu przejdź do następnego punktu.</translation>
    </message>
    <message>
        <source>Shown to the speaker as the segment starts: one line, at most 120 characters.</source>
        <translation>Pokazywany prelegentowi na początku punktu: jeden wiersz, najwyżej 120 znaków.</translation>
    </message>
    <message>
        <source>A note for the page&apos;s rundown.</source>
        <extracomment>the rundown is the agenda as the web page shows it</extracomment>
        <translation>Notatka do planu pokazywanego na stronie.</translation>
    </message>
    <message>
        <source>The segment&apos;s name.</source>
        <translation>Nazwa punktu.</translation>
    </message>
    <message>
        <source>row %1, %2: %3</source>
        <extracomment>the row&apos;s number, the column&apos;s name in lower case, then what is wrong with the cell</extracomment>
        <translation>wiersz %1, %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a cell as a screen reader reads it: its column&apos;s name, then its text</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>a cell with no text, as a screen reader reads it</extracomment>
        <translation>pusta</translation>
    </message>
    <message>
        <source>Segment %1</source>
        <extracomment>a row&apos;s header as a screen reader reads it</extracomment>
        <translation>Punkt %1</translation>
    </message>
</context>
<context>
    <name>countdown::CountToDialog</name>
    <message>
        <source>Count to a time of day</source>
        <translation>Odliczaj do godziny</translation>
    </message>
    <message>
        <source>The countdown starts at once and ends the next time the clock shows this time: today if it is still ahead, otherwise tomorrow.</source>
        <translation>Odliczanie zaczyna się od razu i kończy, gdy zegar najbliższy raz pokaże tę godzinę: dziś, jeśli jeszcze nie minęła, w przeciwnym razie jutro.</translation>
    </message>
    <message>
        <source>Time of day</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>The hours and minutes the clock shows.</source>
        <translation>Godziny i minuty wskazywane przez zegar.</translation>
    </message>
    <message>
        <source>&amp;Time of day:</source>
        <translation>&amp;Godzina:</translation>
    </message>
</context>
<context>
    <name>countdown::MessageLine</name>
    <message>
        <source>Message to the speaker</source>
        <translation>Komunikat dla prelegenta</translation>
    </message>
    <message>
        <source>click to dismiss</source>
        <translation>kliknij, aby zamknąć</translation>
    </message>
</context>
<context>
    <name>gxLabel</name>
    <message>
        <source>Unable to load &apos;%1&apos; : %2 (Error %3)</source>
        <extracomment>A link that cannot be opened: %1 is its address, %2 the reason, %3 the error&apos;s number.</extracomment>
        <translation>Nie można otworzyć &apos;%1&apos;: %2 (błąd %3)</translation>
    </message>
</context>
</TS>
