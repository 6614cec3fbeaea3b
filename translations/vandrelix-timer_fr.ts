<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Agenda</name>
    <message>
        <source>no agenda is loaded</source>
        <translation>aucun ordre du jour n&apos;est chargé</translation>
    </message>
    <message>
        <source>cannot write the report %1: %2</source>
        <extracomment>%1 is the report&apos;s file, with its path; %2 why it cannot be written.</extracomment>
        <translation>impossible d&apos;écrire le rapport %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>an agenda has at least one segment</source>
        <translation>un ordre du jour a au moins un point</translation>
    </message>
    <message>
        <source>an agenda has at most %1 segments</source>
        <translation>un ordre du jour a au plus %1 points</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <extracomment>%1 is the row&apos;s number; %2 why it is not a segment.</extracomment>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: the file is larger than %2 KiB</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>%1&#xa0;: le fichier dépasse %2 Kio</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>%1 is the column&apos;s name, which stays as it is; %2 the cell&apos;s text in quotes, as in: duration &quot;2O:00&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>UTF-8 non valide</translation>
    </message>
    <message>
        <source>no %1</source>
        <extracomment>%1 is the title column&apos;s name, which stays as it is: the row has no title.</extracomment>
        <translation>pas de %1</translation>
    </message>
    <message>
        <source>%1 is not %2 or %3</source>
        <extracomment>%1 names the column and its cell, as in: then &quot;later&quot;; %2 and %3 are the words the column takes, which stay as they are.</extracomment>
        <translation>%1 n&apos;est ni %2 ni %3</translation>
    </message>
    <message>
        <source>both %1 and %2 are filled</source>
        <extracomment>%1 and %2 are the columns&apos; names, which stay as they are.</extracomment>
        <translation>%1 et %2 sont tous deux remplis</translation>
    </message>
    <message>
        <source>neither %1 nor %2 is filled</source>
        <extracomment>%1 and %2 are the columns&apos; names, which stay as they are.</extracomment>
        <translation>ni %1 ni %2 n&apos;est rempli</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <extracomment>%1 is the column&apos;s name, which stays as it is.</extracomment>
        <translation>%1 est vide</translation>
    </message>
    <message>
        <source>no header row</source>
        <translation>pas de ligne d&apos;en-tête</translation>
    </message>
    <message>
        <source>more than %1 segments</source>
        <translation>plus de %1 points</translation>
    </message>
    <message>
        <source>no segments below the header</source>
        <translation>aucun point sous l&apos;en-tête</translation>
    </message>
    <message>
        <source>and %1 more fault</source>
        <extracomment>%1 is how many faults the lines above leave out.</extracomment>
        <translation>et %1 autre erreur</translation>
    </message>
    <message>
        <source>and %1 more faults</source>
        <extracomment>%1 is how many faults the lines above leave out.</extracomment>
        <translation>et %1 autres erreurs</translation>
    </message>
    <message>
        <source>unknown column %1</source>
        <extracomment>%1 is the column&apos;s name as the file has it, in quotes.</extracomment>
        <translation>colonne inconnue %1</translation>
    </message>
    <message>
        <source>column %1 is named twice</source>
        <extracomment>%1 is the column&apos;s name as the file has it, in quotes.</extracomment>
        <translation>la colonne %1 est nommée deux fois</translation>
    </message>
    <message>
        <source>no %1 column</source>
        <extracomment>%1 is the column&apos;s name, which stays as it is.</extracomment>
        <translation>pas de colonne %1</translation>
    </message>
    <message>
        <source>no %1 or %2 column</source>
        <extracomment>%1 and %2 are the columns&apos; names, which stay as they are.</extracomment>
        <translation>pas de colonne %1 ni %2</translation>
    </message>
    <message>
        <source>%1 field where the header has %2</source>
        <extracomment>%1 is how many fields the row has, %2 how many the header has.</extracomment>
        <translation>%1 champ alors que l&apos;en-tête en a %2</translation>
    </message>
    <message>
        <source>%1 fields where the header has %2</source>
        <extracomment>%1 is how many fields the row has, %2 how many the header has.</extracomment>
        <translation>%1 champs alors que l&apos;en-tête en a %2</translation>
    </message>
    <message>
        <source>a value in column %1, which has no name</source>
        <extracomment>%1 is the column&apos;s number, from 1 at the left.</extracomment>
        <translation>une valeur dans la colonne %1, qui n&apos;a pas de nom</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>%1&#xa0;: fichier introuvable</translation>
    </message>
    <message>
        <source>%1: not a file</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>%1&#xa0;: ce n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <extracomment>%1 is the file&apos;s name; %2 why it cannot be read.</extracomment>
        <translation>%1&#xa0;: lecture impossible&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <extracomment>%1 is the file&apos;s name; %2 why it cannot be saved.</extracomment>
        <translation>impossible d&apos;enregistrer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>a quote opened here is never closed</source>
        <translation>un guillemet ouvert ici n&apos;est jamais fermé</translation>
    </message>
    <message>
        <source>text after a closing quote</source>
        <translation>du texte après un guillemet fermant</translation>
    </message>
    <message>
        <source>the agenda has no segment %1: it has 1 to %2</source>
        <translation>l&apos;ordre du jour n&apos;a pas de point %1&#xa0;: il va de 1 à %2</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>no sound back end: %1: no cue sounds</source>
        <extracomment>%1 says why the sound module cannot be opened.</extracomment>
        <translation>aucun moteur audio&#xa0;: %1&#xa0;: pas de signaux sonores</translation>
    </message>
    <message>
        <source>no sound device: no cue sounds</source>
        <translation>aucun périphérique audio&#xa0;: pas de signaux sonores</translation>
    </message>
    <message>
        <source>sound device: %1</source>
        <extracomment>%1 is the sound device&apos;s name, as the system gives it.</extracomment>
        <translation>périphérique audio&#xa0;: %1</translation>
    </message>
    <message>
        <source>cue %1 can be played</source>
        <extracomment>%1 is the cue&apos;s file, with its path.</extracomment>
        <translation>le signal sonore %1 peut être joué</translation>
    </message>
    <message>
        <source>cue %1 cannot be played: %2</source>
        <extracomment>%1 is the cue&apos;s file, with its path; %2 why it cannot be played.</extracomment>
        <translation>le signal sonore %1 ne peut pas être joué&#xa0;: %2</translation>
    </message>
    <message>
        <source>the warning colour</source>
        <translation>la couleur de l&apos;alerte</translation>
    </message>
    <message>
        <source>the size that fits the screen</source>
        <translation>la taille adaptée à l&apos;écran</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A key&apos;s default when it is an empty text.</extracomment>
        <translation>vide</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a time: it reads as %5 (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default, %5 the time it reads as.</extracomment>
        <translation>%1&#xa0;: %2 &quot;%3&quot; n&apos;est pas une durée&#xa0;: lu comme %5 (par défaut&#xa0;: %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a truth (%5 or %6): the time in full screen keeps the weight its font had (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default; %5 and %6 the file&apos;s words for true and false.</extracomment>
        <translation>%1&#xa0;: %2 &quot;%3&quot; n&apos;est pas une valeur logique (%5 ou %6)&#xa0;: en plein écran, le temps garde la graisse de sa police (par défaut&#xa0;: %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a truth (%5 or %6): it reads as %6 (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default; %5 and %6 the file&apos;s words for true and false.</extracomment>
        <translation>%1&#xa0;: %2 &quot;%3&quot; n&apos;est pas une valeur logique (%5 ou %6)&#xa0;: lu comme %6 (par défaut&#xa0;: %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a whole number: it reads as %5 (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default, %5 the number it reads as.</extracomment>
        <translation>%1&#xa0;: %2 &quot;%3&quot; n&apos;est pas un nombre entier&#xa0;: lu comme %5 (par défaut&#xa0;: %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a number: the strip does not go to a stored place (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default.</extracomment>
        <translation>%1&#xa0;: %2 &quot;%3&quot; n&apos;est pas un nombre&#xa0;: le bandeau ne reprend pas de position enregistrée (par défaut&#xa0;: %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a number: that edge of the console is centred on the screen (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default.</extracomment>
        <translation>%1&#xa0;: %2 &quot;%3&quot; n&apos;est pas un nombre&#xa0;: la console est centrée sur l&apos;écran dans ce sens (par défaut&#xa0;: %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a number: full screen leaves the window&apos;s size as it was (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default.</extracomment>
        <translation>%1&#xa0;: %2 &quot;%3&quot; n&apos;est pas un nombre&#xa0;: le plein écran laisse la fenêtre à sa taille (par défaut&#xa0;: %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a colour (%5): it keeps its default (%4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default, %5 the form a colour is written in.</extracomment>
        <translation>%1&#xa0;: %2 &quot;%3&quot; n&apos;est pas une couleur (%5)&#xa0;: la valeur par défaut est gardée (%4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a choice (%5, %6 or %7): it reads as %4</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default; %5 to %7 the choices as the file writes them.</extracomment>
        <translation>%1&#xa0;: %2 &quot;%3&quot; n&apos;est pas un choix possible (%5, %6 ou %7)&#xa0;: lu comme %4</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a choice of strip size (%5, %6, %7 or %8): it reads as %4</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default; %5 to %8 the sizes as the file writes them.</extracomment>
        <translation>%1&#xa0;: %2 &quot;%3&quot; n&apos;est pas une taille de bandeau possible (%5, %6, %7 ou %8)&#xa0;: lu comme %4</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a number: the time in full screen keeps the size its font had (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default.</extracomment>
        <translation>%1&#xa0;: %2 &quot;%3&quot; n&apos;est pas un nombre&#xa0;: en plein écran, le temps garde la taille de sa police (par défaut&#xa0;: %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a port (%5 to %6): the page is served only when the command line asks for it (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default; %5 and %6 the lowest and the highest port.</extracomment>
        <translation>%1&#xa0;: %2 &quot;%3&quot; n&apos;est pas un port (%5 à %6)&#xa0;: la page n&apos;est servie que si la ligne de commande le demande (par défaut&#xa0;: %4)</translation>
    </message>
    <message>
        <source>%1: the timer never reads this line: it is no section, key or comment</source>
        <extracomment>%1 is the file and the line&apos;s number, as in: Timer.ini:4</extracomment>
        <translation>%1&#xa0;: le minuteur ne lit jamais cette ligne&#xa0;: ce n&apos;est ni une section, ni une clé, ni un commentaire</translation>
    </message>
    <message>
        <source>%1: the timer never reads a section [%2]</source>
        <extracomment>%1 is the file and the line&apos;s number; %2 the section&apos;s name as the file has it.</extracomment>
        <translation>%1&#xa0;: le minuteur ne lit jamais de section [%2]</translation>
    </message>
    <message>
        <source>%1: the timer reads only the first [%2] (line %3), never this one</source>
        <extracomment>%1 is the file and the line&apos;s number; %2 the section&apos;s name; %3 the number of the line that holds the first.</extracomment>
        <translation>%1&#xa0;: le minuteur ne lit que la première section [%2] (ligne %3), jamais celle-ci</translation>
    </message>
    <message>
        <source>%1: %2 stands before any section, so the timer never reads it</source>
        <extracomment>%1 is the file and the line&apos;s number; %2 the key&apos;s name as the file has it.</extracomment>
        <translation>%1&#xa0;: la clé %2 se trouve avant toute section, le minuteur ne la lit donc jamais</translation>
    </message>
    <message>
        <source>%1: the timer never reads a key %2 in [%3]</source>
        <extracomment>%1 is the file and the line&apos;s number; %2 the key&apos;s name; %3 the section&apos;s.</extracomment>
        <translation>%1&#xa0;: le minuteur ne lit jamais de clé %2 dans [%3]</translation>
    </message>
    <message>
        <source>%1: the timer reads only the first %2 of [%3] (line %4), never this one</source>
        <extracomment>%1 is the file and the line&apos;s number; %2 the key&apos;s name; %3 the section&apos;s; %4 the number of the line that holds the first.</extracomment>
        <translation>%1&#xa0;: le minuteur ne lit que la première clé %2 de [%3] (ligne %4), jamais celle-ci</translation>
    </message>
    <message>
        <source>%1; the timer runs on its defaults and writes nothing there</source>
        <extracomment>%1 says why the timer may not use its settings folder.</extracomment>
        <translation>%1&#xa0;; le minuteur fonctionne avec ses valeurs par défaut et n&apos;y écrit rien</translation>
    </message>
    <message>
        <source>the settings folder %1 can be written</source>
        <translation>le dossier des réglages %1 est accessible en écriture</translation>
    </message>
    <message>
        <source>the settings folder %1 cannot be written: changes are not saved</source>
        <translation>le dossier des réglages %1 n&apos;est pas accessible en écriture&#xa0;: les modifications ne sont pas enregistrées</translation>
    </message>
    <message>
        <source>the settings folder %1 is made at the first change</source>
        <translation>le dossier des réglages %1 sera créé à la première modification</translation>
    </message>
    <message>
        <source>the settings folder %1 cannot be made: changes are not saved</source>
        <translation>le dossier des réglages %1 ne peut pas être créé&#xa0;: les modifications ne sont pas enregistrées</translation>
    </message>
    <message>
        <source>%1 does not exist yet: every setting takes its default</source>
        <extracomment>%1 is the settings file, with its path.</extracomment>
        <translation>%1 n&apos;existe pas encore&#xa0;: chaque réglage prend sa valeur par défaut</translation>
    </message>
    <message>
        <source>%1 cannot be read: every setting takes its default</source>
        <translation>%1 ne peut pas être lu&#xa0;: chaque réglage prend sa valeur par défaut</translation>
    </message>
    <message>
        <source>%1 cannot be written: changes are not saved</source>
        <translation>%1 ne peut pas être écrit&#xa0;: les modifications ne sont pas enregistrées</translation>
    </message>
    <message>
        <source>the settings folder %1 belongs to another user</source>
        <translation>le dossier des réglages %1 appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>the settings folder %1 would be made in %2, which belongs to another user</source>
        <extracomment>%1 is the settings folder, %2 the nearest folder above it that exists.</extracomment>
        <translation>le dossier des réglages %1 serait créé dans %2, qui appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>others may write the settings folder %1</source>
        <translation>d&apos;autres utilisateurs peuvent écrire dans le dossier des réglages %1</translation>
    </message>
    <message>
        <source>the settings folder %1 would be made in %2, which others may write</source>
        <extracomment>%1 is the settings folder, %2 the nearest folder above it that exists.</extracomment>
        <translation>le dossier des réglages %1 serait créé dans %2, où d&apos;autres utilisateurs peuvent écrire</translation>
    </message>
    <message>
        <source>not a whole RIFF/WAVE file with sound data</source>
        <extracomment>RIFF/WAVE names the file&apos;s format: keep it.</extracomment>
        <translation>pas un fichier RIFF/WAVE complet avec des données audio</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>format tag %1, %2 bits, %3 channel(s), %4 Hz, %5 bytes of sound; the player sounds PCM (tag 1) of 8 or 16 bits in one or two channels</source>
        <extracomment>What the file holds against what the player sounds; RIFF/WAVE, PCM and Hz stay as they are.</extracomment>
        <translation>code de format %1, %2 bits, %3 canal/canaux, %4 Hz, %5 octets de son&#xa0;; le lecteur joue du PCM (code 1) en 8 ou 16 bits sur un ou deux canaux</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 dépasse %2 caractères</translation>
    </message>
    <message>
        <source>the time of day is empty</source>
        <translation>l&apos;heure est vide</translation>
    </message>
    <message>
        <source>%1 is not a time of day</source>
        <translation>%1 n&apos;est pas une heure</translation>
    </message>
    <message>
        <source>%1; write 14:30, 14:30:15 or 2:30pm</source>
        <extracomment>%1 is a fault, as in: time of day &quot;25.00&quot; is not a time of day. The forms are what the program reads: keep them as they are.</extracomment>
        <translation>%1&#xa0;; écrivez 14:30, 14:30:15 ou 2:30pm</translation>
    </message>
    <message>
        <source>%1 has minutes beyond 59</source>
        <translation>%1 a des minutes au-delà de 59</translation>
    </message>
    <message>
        <source>%1 has seconds beyond 59</source>
        <translation>%1 a des secondes au-delà de 59</translation>
    </message>
    <message>
        <source>%1 has an hour that is not 1 to 12 before am or pm</source>
        <extracomment>am and pm are what the program reads: keep them as they are.</extracomment>
        <translation>%1 a une heure qui n&apos;est pas entre 1 et 12 devant am ou pm</translation>
    </message>
    <message>
        <source>%1 has hours beyond 23</source>
        <translation>%1 a des heures au-delà de 23</translation>
    </message>
    <message>
        <source>time of day %1</source>
        <extracomment>%1 is the time of day given, in quotes, as in: time of day &quot;25:00&quot; has hours beyond 23</extracomment>
        <translation>heure %1</translation>
    </message>
    <message>
        <source>Start the countdown, as GO! does.</source>
        <extracomment>GO! is the window&apos;s button: say it as the button says it.</extracomment>
        <translation>Démarre le compte à rebours, comme le bouton GO&#xa0;!</translation>
    </message>
    <message>
        <source>Hold the countdown, as PAUSE does.</source>
        <extracomment>PAUSE is the window&apos;s button: say it as the button says it.</extracomment>
        <translation>Met le compte à rebours en pause, comme le bouton PAUSE.</translation>
    </message>
    <message>
        <source>Put the set time back, as RESET does.</source>
        <extracomment>RESET is the window&apos;s button: say it as the button says it.</extracomment>
        <translation>Revient au temps réglé, comme le bouton RAZ.</translation>
    </message>
    <message>
        <source>Open the Timer Console.</source>
        <translation>Ouvre la console du minuteur.</translation>
    </message>
    <message>
        <source>End the timer, as EXIT does.</source>
        <extracomment>EXIT is the window&apos;s button: say it as the button says it.</extracomment>
        <translation>Ferme le minuteur, comme le bouton QUIT.</translation>
    </message>
    <message>
        <source>Make the agenda&apos;s next segment ready; nothing after the last.</source>
        <translation>Prépare le point suivant de l&apos;ordre du jour&#xa0;; rien après le dernier.</translation>
    </message>
    <message>
        <source>Make the agenda&apos;s previous segment ready; nothing before the first.</source>
        <translation>Prépare le point précédent de l&apos;ordre du jour&#xa0;; rien avant le premier.</translation>
    </message>
    <message>
        <source>A countdown timer on the desktop. One timer runs per settings folder (the program&apos;s own, or ~/.config/vandrelix-timer for an installed package): when it runs already, the options are handed to it, and a start with none brings it to the front.</source>
        <extracomment>The path ~/.config/vandrelix-timer stays as it is.</extracomment>
        <translation>Un minuteur à rebours sur le bureau. Un seul minuteur tourne par dossier de réglages (celui du programme, ou ~/.config/vandrelix-timer pour un paquet installé)&#xa0;: s&apos;il tourne déjà, les options lui sont transmises, et un lancement sans option le met au premier plan.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>Read Timer.ini as the timer would and print, one line each, every value that does not read in its form and what it reads as, every section or key the timer never reads, whether the settings folder can be written, and whether a sound device and each cue can be played; exit code 0 when all is well, 1 otherwise. Changes nothing and reaches no running timer.</source>
        <extracomment>Timer.ini is the settings file&apos;s name: keep it.</extracomment>
        <translation>Lit Timer.ini comme le ferait le minuteur et affiche, une ligne chacun, chaque valeur qui n&apos;a pas la forme attendue et comment elle est lue, chaque section ou clé que le minuteur ne lit jamais, si le dossier des réglages est accessible en écriture, et s&apos;il y a un périphérique audio et si chaque signal sonore peut être joué&#xa0;; code de sortie 0 si tout va bien, 1 sinon. Ne modifie rien et ne contacte aucun minuteur en cours.</translation>
    </message>
    <message>
        <source>Count down to this time of day and start at once: 14:30, 14:30:15, 2:30pm or &quot;2:30 pm&quot;; today while it is still ahead, else tomorrow. PAUSE holds the time shown, GO goes on to the same end, RESET returns to the set time.</source>
        <extracomment>The times of day are what the program reads: keep them as they are. PAUSE, GO and RESET are the window&apos;s buttons.</extracomment>
        <translation>Décompte jusqu&apos;à cette heure et démarre aussitôt&#xa0;: 14:30, 14:30:15, 2:30pm ou &quot;2:30 pm&quot;&#xa0;; aujourd&apos;hui si elle n&apos;est pas encore passée, sinon demain. PAUSE fige le temps affiché, GO&#xa0;! reprend vers la même fin, RAZ revient au temps réglé.</translation>
    </message>
    <message>
        <source>Show TEXT to the speaker with the time (one line, at most 120 characters), or stock message 1 to 9 of Timer.ini&apos;s [Messages] by its number; --message= hides it.</source>
        <extracomment>TEXT names the option&apos;s value, and --message= is the option: keep them. Timer.ini and [Messages] are the settings file and its section: keep them too.</extracomment>
        <translation>Affiche TEXT à l&apos;orateur avec le temps (une ligne, 120 caractères au plus), ou le message prédéfini 1 à 9 de la section [Messages] de Timer.ini par son numéro&#xa0;; --message= le masque.</translation>
    </message>
    <message>
        <source>With --message: the message flashes for 5 seconds.</source>
        <extracomment>--message is the option: keep it.</extracomment>
        <translation>Avec --message&#xa0;: le message clignote pendant 5 secondes.</translation>
    </message>
    <message>
        <source>Add DURATION to the remaining time, or take it away with a minus: --add=1m, --add=-30s, --add=+1:00. The set time stays.</source>
        <extracomment>DURATION names the option&apos;s value, and the examples are what the program reads: keep them as they are.</extracomment>
        <translation>Ajoute DURATION au temps restant, ou la retire avec un signe moins&#xa0;: --add=1m, --add=-30s, --add=+1:00. Le temps réglé ne change pas.</translation>
    </message>
    <message>
        <source>Load the agenda in FILE, a CSV table of segments, in place of the one loaded, ready at its first segment; a file that does not read is refused with a line for each fault and changes nothing.</source>
        <extracomment>FILE names the option&apos;s value: keep it.</extracomment>
        <translation>Charge l&apos;ordre du jour de FILE, un tableau CSV de points, à la place de celui qui est chargé, prêt à son premier point&#xa0;; un fichier illisible est refusé avec une ligne par erreur et ne change rien.</translation>
    </message>
    <message>
        <source>Make the agenda&apos;s segment N ready, 1 for the first.</source>
        <extracomment>N names the option&apos;s value: keep it.</extracomment>
        <translation>Prépare le point N de l&apos;ordre du jour, 1 pour le premier.</translation>
    </message>
    <message>
        <source>Print the report of the running timer&apos;s agenda as CSV, a row for each run of a segment, planned against actual; exit code 1 when no agenda is loaded. Starts none.</source>
        <translation>Affiche en CSV le rapport de l&apos;ordre du jour du minuteur en cours, une ligne par passage d&apos;un point, prévu contre réel&#xa0;; code de sortie 1 si aucun ordre du jour n&apos;est chargé. N&apos;en démarre aucun.</translation>
    </message>
    <message>
        <source>Print the state and remaining time of the running timer, as in &quot;running 0:12:34&quot;, or past zero the time over, as in &quot;overtime 0:01:23&quot; or &quot;paused +0:01:23&quot;, then, in the caution, warning or overtime stage, a line such as &quot;stage warning&quot;, and while an agenda is loaded a line such as &quot;segment 2/5 Questions&quot;; starts none.</source>
        <extracomment>The lines in quotes are what --status prints, the same in every language: keep them as they are.</extracomment>
        <translation>Affiche l&apos;état et le temps restant du minuteur en cours, par exemple &quot;running 0:12:34&quot;, ou après zéro le dépassement, par exemple &quot;overtime 0:01:23&quot; ou &quot;paused +0:01:23&quot;, puis, aux stades de préavis, d&apos;alerte ou de dépassement, une ligne telle que &quot;stage warning&quot;, et, si un ordre du jour est chargé, une ligne telle que &quot;segment 2/5 Questions&quot;&#xa0;; n&apos;en démarre aucun.</translation>
    </message>
    <message>
        <source>Serve the running timer&apos;s page, on PORT when given as --web=PORT (8765 unless Timer.ini names another), to this computer only; prints the address and the control token, the control link ready to open, and the message link, which may only show and hide messages.</source>
        <extracomment>PORT names the option&apos;s value, --web=PORT is the option, and Timer.ini the settings file: keep them.</extracomment>
        <translation>Sert la page du minuteur en cours, sur PORT si donné sous la forme --web=PORT (8765 sauf si Timer.ini en indique un autre), à cet ordinateur seulement&#xa0;; affiche l&apos;adresse et le jeton de commande, le lien de commande prêt à ouvrir, et le lien des messages, qui permet seulement d&apos;afficher et de masquer des messages.</translation>
    </message>
    <message>
        <source>As --web, listening on every network interface, so a phone or another computer can open the page.</source>
        <extracomment>--web is the option: keep it.</extracomment>
        <translation>Comme --web, à l&apos;écoute sur toutes les interfaces réseau, pour qu&apos;un téléphone ou un autre ordinateur puisse ouvrir la page.</translation>
    </message>
    <message>
        <source>Set the countdown to this time and start it: 5 (minutes), 5:30, 1:05:30, 90s, 10m, &quot;5 min&quot;, 1h30m, 1h30, 1.5h or &quot;1 hour 5 minutes 30 seconds&quot;; 0:00:01 to 23:59:59.</source>
        <extracomment>The times are what the program reads: keep them as they are.</extracomment>
        <translation>Règle le compte à rebours sur ce temps et le démarre&#xa0;: 5 (minutes), 5:30, 1:05:30, 90s, 10m, &quot;5 min&quot;, 1h30m, 1h30, 1.5h ou &quot;1 hour 5 minutes 30 seconds&quot;&#xa0;; de 0:00:01 à 23:59:59.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <extracomment>%1 is the option given, in quotes.</extracomment>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>the agenda file&apos;s name is empty</source>
        <translation>le nom du fichier d&apos;ordre du jour est vide</translation>
    </message>
    <message>
        <source>segment %1 is not a segment&apos;s number; give 1 for the first</source>
        <translation>le point %1 n&apos;est pas un numéro de point&#xa0;; donnez 1 pour le premier</translation>
    </message>
    <message>
        <source>web port %1 is not a port; give a number from 1 to 65535</source>
        <translation>le port web %1 n&apos;est pas un port&#xa0;; donnez un nombre de 1 à 65535</translation>
    </message>
    <message>
        <source>cannot show %1: %2</source>
        <extracomment>%1 is the message given, in quotes; %2 why it cannot be shown.</extracomment>
        <translation>impossible d&apos;afficher %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 goes with a message: %2</source>
        <extracomment>%1 is an option, %2 the options to give: they stay as they are.</extracomment>
        <translation>%1 s&apos;emploie avec un message&#xa0;: %2</translation>
    </message>
    <message>
        <source>two times given (%1 and %2); give at most one</source>
        <translation>deux temps donnés (%1 et %2)&#xa0;; donnez-en un au plus</translation>
    </message>
    <message>
        <source>a time and %1 given; give one of them</source>
        <extracomment>%1 is the option, which stays as it is.</extracomment>
        <translation>un temps et %1 donnés&#xa0;; donnez l&apos;un des deux</translation>
    </message>
    <message>
        <source>the running timer did not take %1: %2</source>
        <extracomment>%1 is the name of the call on the session bus, which stays as it is; %2 the timer&apos;s answer.</extracomment>
        <translation>le minuteur en cours n&apos;a pas accepté %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the running timer did not say how it stands</source>
        <translation>le minuteur en cours n&apos;a pas indiqué son état</translation>
    </message>
    <message>
        <source>stock message %1 is empty; set it in %2&apos;s %3</source>
        <extracomment>%1 is the message&apos;s number; %2 the settings file and %3 its section, which stay as they are.</extracomment>
        <translation>le message prédéfini %1 est vide&#xa0;; définissez-le dans la section %3 de %2</translation>
    </message>
    <message>
        <source>stock message %1 cannot be shown: %2</source>
        <translation>le message prédéfini %1 ne peut pas être affiché&#xa0;: %2</translation>
    </message>
    <message>
        <source>a timer already runs in this program&apos;s folder but cannot be reached</source>
        <translation>un minuteur tourne déjà dans le dossier de ce programme mais ne peut pas être joint</translation>
    </message>
    <message>
        <source>no timer is running in this program&apos;s folder</source>
        <translation>aucun minuteur ne tourne dans le dossier de ce programme</translation>
    </message>
    <message>
        <source>no running timer could be reached (no session bus)</source>
        <translation>aucun minuteur en cours n&apos;a pu être joint (pas de bus de session)</translation>
    </message>
    <message>
        <source>%1; starting one here</source>
        <extracomment>%1 says that no running timer could be reached.</extracomment>
        <translation>%1&#xa0;; démarrage d&apos;un minuteur ici</translation>
    </message>
    <message>
        <source>%1 must lie between 0:00:01 and 23:59:59</source>
        <translation>%1 doit être compris entre 0:00:01 et 23:59:59</translation>
    </message>
    <message>
        <source>the time is empty</source>
        <translation>le temps est vide</translation>
    </message>
    <message>
        <source>%1 is negative</source>
        <translation>%1 est négatif</translation>
    </message>
    <message>
        <source>%1 is not a whole number of seconds</source>
        <translation>%1 n&apos;est pas un nombre entier de secondes</translation>
    </message>
    <message>
        <source>%1 is not a time</source>
        <extracomment>%1 names the text given: time &quot;5:75x&quot;, or an agenda file&apos;s column and cell, as in: duration &quot;5:75x&quot;</extracomment>
        <translation>%1 n&apos;est pas une durée</translation>
    </message>
    <message>
        <source>%1; write 5, 5:30, 1:05:30, 90s, 10m or 1h30m</source>
        <extracomment>%1 is a fault, as in: time &quot;5:75x&quot; is not a time. The forms are what the program reads: keep them as they are.</extracomment>
        <translation>%1&#xa0;; écrivez 5, 5:30, 1:05:30, 90s, 10m ou 1h30m</translation>
    </message>
    <message>
        <source>time %1</source>
        <extracomment>%1 is the time given, in quotes, as in: time &quot;5:75&quot; has seconds beyond 59</extracomment>
        <translation>temps %1</translation>
    </message>
    <message>
        <source>cannot add %1: %2</source>
        <translation>impossible d&apos;ajouter %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Forms</name>
    <message>
        <source>%1 - ActiveX Control<byte value="xd"/>
Written for %2 by its developers<byte value="xd"/>
Copyright (c) the %2 developers</source>
        <extracomment>A control&apos;s about box: %1 is the control&apos;s name, %2 the program&apos;s.</extracomment>
        <translation>%1 - Contrôle ActiveX<byte value="xd"/>
Écrit pour %2 par ses développeurs<byte value="xd"/>
Copyright (c) les développeurs de %2</translation>
    </message>
    <message>
        <source>%1 has no %2</source>
        <extracomment>A module without its entry: %1 is the library&apos;s path, %2 the entry&apos;s name.</extracomment>
        <translation>%1 n&apos;a pas de %2</translation>
    </message>
    <message>
        <source>no %1 beside the program</source>
        <extracomment>A module not found: %1 is the library&apos;s file name.</extracomment>
        <translation>aucun %1 à côté du programme</translation>
    </message>
    <message>
        <source>cannot show the timer: no X server answers and no Wayland session runs</source>
        <translation>impossible d&apos;afficher le minuteur&#xa0;: aucun serveur X ne répond et aucune session Wayland n&apos;est ouverte</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>cannot count to %1: it is now or less than a second ahead</source>
        <extracomment>the time of day asked for, as 14:30:00</extracomment>
        <translation>impossible de décompter jusqu&apos;à %1&#xa0;: c&apos;est maintenant ou dans moins d&apos;une seconde</translation>
    </message>
    <message>
        <source>cannot count to %1: it is more than 23:59:59 ahead</source>
        <extracomment>the time of day asked for, as 14:30:00</extracomment>
        <translation>impossible de décompter jusqu&apos;à %1&#xa0;: c&apos;est dans plus de 23:59:59</translation>
    </message>
    <message>
        <source>right-click to show console</source>
        <translation>clic droit pour afficher la console</translation>
    </message>
    <message>
        <source>+%1 over</source>
        <extracomment>the agenda runs later than planned by this time</extracomment>
        <translation>+%1 de retard</translation>
    </message>
    <message>
        <source>%1 under</source>
        <extracomment>the agenda runs earlier than planned by this time</extracomment>
        <translation>%1 d&apos;avance</translation>
    </message>
    <message>
        <source>on time</source>
        <extracomment>the agenda runs as planned</extracomment>
        <translation>à l&apos;heure</translation>
    </message>
    <message>
        <source>Segment</source>
        <extracomment>the name a screen reader gives the line with the agenda&apos;s segment now running</extracomment>
        <translation>Point</translation>
    </message>
    <message>
        <source>Next segment</source>
        <extracomment>the name a screen reader gives the line with the segment after it</extracomment>
        <translation>Point suivant</translation>
    </message>
    <message>
        <source>Over or under</source>
        <extracomment>the name a screen reader gives the line with how far the agenda runs ahead or behind</extracomment>
        <translation>Retard ou avance</translation>
    </message>
    <message>
        <source>Next: %1 %2</source>
        <extracomment>the next segment&apos;s title, then how long it is planned to run</extracomment>
        <translation>Suivant&#xa0;: %1 %2</translation>
    </message>
    <message>
        <source>%1 (%2 of %3) — next: %4</source>
        <extracomment>the segment&apos;s title, its number, how many there are, and the next one&apos;s title</extracomment>
        <translation>%1 (%2 sur %3) — suivant&#xa0;: %4</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <extracomment>the segment&apos;s title, its number and how many there are</extracomment>
        <translation>%1 (%2 sur %3)</translation>
    </message>
    <message>
        <source>TIME&apos;S UP!</source>
        <extracomment>the title of the box that pops up as the countdown reaches zero</extracomment>
        <translation>TEMPS ÉCOULÉ&#xa0;!</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>the strip&apos;s button that ends the program</extracomment>
        <translation>QUIT.</translation>
    </message>
    <message>
        <source>GO!</source>
        <extracomment>the strip&apos;s button that starts the countdown</extracomment>
        <translation>GO&#xa0;!</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <extracomment>the strip&apos;s button that pauses the countdown</extracomment>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>RESET</source>
        <extracomment>the strip&apos;s button that sets the countdown back to its start time</extracomment>
        <translation>RAZ</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>Full Screen mode</source>
        <translation>Mode plein écran</translation>
    </message>
    <message>
        <source>Sticky</source>
        <extracomment>the strip snaps to the screen&apos;s edges as it is dragged near them</extracomment>
        <translation>Aimanté</translation>
    </message>
    <message>
        <source>Shhhhh!</source>
        <extracomment>turns the cues off: no sound at all</extracomment>
        <translation>Chut&#xa0;!</translation>
    </message>
    <message>
        <source>Count past zero</source>
        <extracomment>at zero the countdown goes on counting the time over</extracomment>
        <translation>Compter au-delà de zéro</translation>
    </message>
    <message>
        <source>Signals</source>
        <extracomment>a submenu: the caution stage and the flash at zero</extracomment>
        <translation>Signaux</translation>
    </message>
    <message>
        <source>No flash</source>
        <translation>Pas de clignotement</translation>
    </message>
    <message>
        <source>Flash at zero</source>
        <extracomment>the time flashes as the countdown reaches zero</extracomment>
        <translation>Clignoter à zéro</translation>
    </message>
    <message>
        <source>Flash over time</source>
        <extracomment>the time flashes while it counts past zero</extracomment>
        <translation>Clignoter pendant le dépassement</translation>
    </message>
    <message>
        <source>Strip size</source>
        <translation>Taille du bandeau</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>a size of the strip, in per cent of its own</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Panneau de configuration</translation>
    </message>
    <message>
        <source>Count to a time of day…</source>
        <translation>Décompter jusqu&apos;à une heure…</translation>
    </message>
    <message>
        <source>Agenda</source>
        <extracomment>the list of segments run one after another: a submenu, and its messages&apos; title</extracomment>
        <translation>Ordre du jour</translation>
    </message>
    <message>
        <source>Open…</source>
        <extracomment>opens an agenda file</extracomment>
        <translation>Ouvrir…</translation>
    </message>
    <message>
        <source>Edit…</source>
        <extracomment>edits the agenda as a table</extracomment>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>Close agenda</source>
        <translation>Fermer l&apos;ordre du jour</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>goes on to the agenda&apos;s next segment</extracomment>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>goes back to the agenda&apos;s previous segment</extracomment>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Save report</source>
        <extracomment>saves the agenda&apos;s planned against actual times</extracomment>
        <translation>Enregistrer le rapport</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Open agenda</source>
        <translation>Ouvrir un ordre du jour</translation>
    </message>
    <message>
        <source>Agenda (*.csv);;All files (*)</source>
        <translation>Ordre du jour (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Caution at %1</source>
        <extracomment>the caution stage, which comes at this time left; the time is as 5:00 or 1:30:00</extracomment>
        <translation>Préavis à %1</translation>
    </message>
    <message>
        <source>The report was written to %1</source>
        <translation>Le rapport a été écrit dans %1</translation>
    </message>
    <message>
        <source>The report was not written: %1</source>
        <translation>Le rapport n&apos;a pas été écrit&#xa0;: %1</translation>
    </message>
    <message>
        <source>caution</source>
        <extracomment>the countdown&apos;s stage as a screen reader tells it: the caution time has come</extracomment>
        <translation>préavis</translation>
    </message>
    <message>
        <source>warning</source>
        <extracomment>the countdown&apos;s stage as a screen reader tells it: the warning time has come</extracomment>
        <translation>alerte</translation>
    </message>
    <message>
        <source>overtime</source>
        <extracomment>the countdown&apos;s stage as a screen reader tells it: counting past zero</extracomment>
        <translation>dépassement</translation>
    </message>
    <message>
        <source>the message is empty</source>
        <translation>le message est vide</translation>
    </message>
    <message>
        <source>the message has %1 characters; at most %2 are shown</source>
        <extracomment>%1 is always more than %2, the most a message may have</extracomment>
        <translation>le message a %1 caractères&#xa0;; %2 au plus sont affichés</translation>
    </message>
    <message>
        <source>the message must be one line, without control characters</source>
        <translation>le message doit tenir sur une ligne, sans caractères de contrôle</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>en</source>
        <extracomment>The page&apos;s language as HTML names it (de, pt-BR): the code of this translation.</extracomment>
        <translation>fr</translation>
    </message>
    <message>
        <source>Segment</source>
        <extracomment>Header of the agenda&apos;s table: the segment&apos;s title.</extracomment>
        <translation>Point</translation>
    </message>
    <message>
        <source>Planned</source>
        <extracomment>Header of the agenda&apos;s table: the time the segment was given.</extracomment>
        <translation>Prévu</translation>
    </message>
    <message>
        <source>Actual</source>
        <extracomment>Header of the agenda&apos;s table: the time each run took, and from when to when.</extracomment>
        <translation>Réel</translation>
    </message>
    <message>
        <source>Over/under</source>
        <extracomment>Header of the agenda&apos;s table: how far each run went over (+) or under (-) its time.</extracomment>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>Header of the agenda&apos;s table: the segment&apos;s note.</extracomment>
        <translation>Note</translation>
    </message>
    <message>
        <source>Message to the speaker</source>
        <translation>Message à l&apos;orateur</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Button: sends the message typed beside it to the speaker&apos;s screen.</extracomment>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>flash</source>
        <extracomment>Check box: the message flashes as it appears.</extracomment>
        <translation>clignoter</translation>
    </message>
    <message>
        <source>take the message away</source>
        <translation>retirer le message</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>Button: takes the message off the speaker&apos;s screen.</extracomment>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>Button: makes the agenda&apos;s previous segment ready.</extracomment>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button: makes the agenda&apos;s next segment ready.</extracomment>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Segment to make ready</source>
        <translation>Point à préparer</translation>
    </message>
    <message>
        <source>make this segment ready</source>
        <translation>préparer ce point</translation>
    </message>
    <message>
        <source>Make ready</source>
        <extracomment>Button: makes the segment chosen beside it ready to run.</extracomment>
        <translation>Préparer</translation>
    </message>
    <message>
        <source>GO!</source>
        <extracomment>Button: starts the countdown.</extracomment>
        <translation>GO&#xa0;!</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <extracomment>Button: pauses the countdown.</extracomment>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>RESET</source>
        <extracomment>Button: sets the countdown back to its set time.</extracomment>
        <translation>RAZ</translation>
    </message>
    <message>
        <source>one minute less</source>
        <translation>une minute de moins</translation>
    </message>
    <message>
        <source>one minute more</source>
        <translation>une minute de plus</translation>
    </message>
    <message>
        <source>Time of day to count to</source>
        <translation>Heure jusqu&apos;à laquelle décompter</translation>
    </message>
    <message>
        <source>count down to this time of day</source>
        <translation>décompter jusqu&apos;à cette heure</translation>
    </message>
    <message>
        <source>Count to</source>
        <extracomment>Button: counts down to the time of day given beside it.</extracomment>
        <translation>Décompter</translation>
    </message>
    <message>
        <source>until {time}</source>
        <extracomment>Under the time: the time of day the countdown ends at. Keep {time}.</extracomment>
        <translation>jusqu&apos;à {time}</translation>
    </message>
    <message>
        <source>dismissed {time}</source>
        <extracomment>Under the message: when the speaker dismissed it. Keep {time}.</extracomment>
        <translation>fermé à {time}</translation>
    </message>
    <message>
        <source>{n} of {count}: {title}</source>
        <extracomment>The agenda&apos;s current segment: its number, how many there are, its title. Keep the names in braces.</extracomment>
        <translation>{n} sur {count}&#xa0;: {title}</translation>
    </message>
    <message>
        <source>over/under {time}</source>
        <extracomment>How far the agenda runs over (+) or under (-) its plan so far. Keep {time}.</extracomment>
        <translation>écart {time}</translation>
    </message>
    <message>
        <source>No live connection to the timer (too many viewers, or it stopped); trying again.</source>
        <translation>Pas de connexion en direct au minuteur (trop de spectateurs, ou il s&apos;est arrêté)&#xa0;; nouvel essai.</translation>
    </message>
    <message>
        <source>Connection to the timer lost; trying again.</source>
        <translation>Connexion au minuteur perdue&#xa0;; nouvel essai.</translation>
    </message>
    <message>
        <source>The timer could not be reached.</source>
        <translation>Le minuteur est injoignable.</translation>
    </message>
    <message>
        <source>The message token of this link is not this timer&apos;s, so this page only shows the time.</source>
        <translation>Le jeton de messages de ce lien n&apos;est pas celui de ce minuteur&#xa0;: cette page affiche donc seulement le temps.</translation>
    </message>
    <message>
        <source>The control token of this link is not this timer&apos;s, so this page only shows the time.</source>
        <translation>Le jeton de commande de ce lien n&apos;est pas celui de ce minuteur&#xa0;: cette page affiche donc seulement le temps.</translation>
    </message>
</context>
<context>
    <name>Prefs</name>
    <message>
        <source> Timer Console</source>
        <extracomment>The console&apos;s window title; keep the blank before it.</extracomment>
        <translation> Console du minuteur</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>message displayed when timer is paused</source>
        <translation>texte affiché quand le minuteur est en pause</translation>
    </message>
    <message>
        <source>minutes left when warning is sounded</source>
        <translation>minutes restantes au moment de l&apos;alerte sonore</translation>
    </message>
    <message>
        <source>seconds left when warning is sounded</source>
        <translation>secondes restantes au moment de l&apos;alerte sonore</translation>
    </message>
    <message>
        <source>hours left when warning is sounded</source>
        <translation>heures restantes au moment de l&apos;alerte sonore</translation>
    </message>
    <message>
        <source>Sound Warning At</source>
        <extracomment>&quot;Sound&quot; as a verb: the check box standing as the warning frame&apos;s caption; the three time fields follow.</extracomment>
        <translation>Alerte sonore à</translation>
    </message>
    <message>
        <source>sound warning at specified time</source>
        <translation>alerte sonore au temps indiqué</translation>
    </message>
    <message>
        <source>standard message displayed when timer reaches zero</source>
        <translation>texte affiché quand le minuteur atteint zéro</translation>
    </message>
    <message>
        <source>by %1</source>
        <extracomment>The credit under the program&apos;s name on the console&apos;s banner; %1 is the maker&apos;s name.</extracomment>
        <translation>par %1</translation>
    </message>
    <message>
        <source>Countdown From </source>
        <extracomment>The frame around the set time&apos;s three fields; keep the blank after it.</extracomment>
        <translation>Compte à rebours de </translation>
    </message>
    <message>
        <source>set seconds</source>
        <translation>secondes du compte à rebours</translation>
    </message>
    <message>
        <source>set minutes</source>
        <translation>minutes du compte à rebours</translation>
    </message>
    <message>
        <source>set hours</source>
        <translation>heures du compte à rebours</translation>
    </message>
    <message>
        <source>custom popup message</source>
        <translation>message personnalisé de la fenêtre</translation>
    </message>
    <message>
        <source>Popup message at times-up:</source>
        <translation>Message en fenêtre à zéro&#xa0;:</translation>
    </message>
    <message>
        <source>popup a message after time has elapsed</source>
        <translation>afficher une fenêtre de message quand le temps est écoulé</translation>
    </message>
    <message>
        <source>Pause message:</source>
        <translation>Texte en pause&#xa0;:</translation>
    </message>
    <message>
        <source>Time&apos;s up message:</source>
        <translation>Texte à l&apos;échéance&#xa0;:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A time field&apos;s accessible name: %1 is its frame&apos;s caption, %2 the caption beside it.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Valider</translation>
    </message>
    <message>
        <source>Visit My Website</source>
        <extracomment>A link on the console&apos;s banner that opens the program&apos;s website.</extracomment>
        <translation>Visitez mon site</translation>
    </message>
    <message>
        <source>E-mail Me</source>
        <extracomment>A link on the console&apos;s banner that writes an e-mail to the program&apos;s developers.</extracomment>
        <translation>M&apos;écrire</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>TIME&apos;S UP!</source>
        <translation>TERMINÉ&#xa0;!</translation>
    </message>
    <message>
        <source>PAUSED</source>
        <translation>EN PAUSE</translation>
    </message>
    <message>
        <source>Your time has expired!</source>
        <translation>Votre temps est écoulé&#xa0;!</translation>
    </message>
    <message>
        <source>Wrap up, please</source>
        <translation>Merci de conclure</translation>
    </message>
    <message>
        <source>Five minutes left</source>
        <translation>Plus que cinq minutes</translation>
    </message>
    <message>
        <source>Time for questions</source>
        <translation>Place aux questions</translation>
    </message>
    <message>
        <source>Please speak up</source>
        <translation>Parlez plus fort, s&apos;il vous plaît</translation>
    </message>
    <message>
        <source>Please slow down</source>
        <translation>Ralentissez, s&apos;il vous plaît</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>too many connections; try again later</source>
        <translation>trop de connexions&#xa0;; réessayez plus tard</translation>
    </message>
    <message>
        <source>too many connections from one address; try again later</source>
        <translation>trop de connexions depuis une même adresse&#xa0;; réessayez plus tard</translation>
    </message>
    <message>
        <source>no such page</source>
        <translation>page introuvable</translation>
    </message>
    <message>
        <source>no protocol upgrades here</source>
        <translation>pas de changement de protocole ici</translation>
    </message>
    <message>
        <source>this server answers only to its own loopback address</source>
        <translation>ce serveur ne répond qu&apos;à sa propre adresse de bouclage</translation>
    </message>
    <message>
        <source>this server answers only to this machine&apos;s own names and addresses</source>
        <translation>ce serveur ne répond qu&apos;aux noms et adresses propres à cette machine</translation>
    </message>
    <message>
        <source>method not allowed here</source>
        <translation>méthode non autorisée ici</translation>
    </message>
    <message>
        <source>requests from other sites are refused</source>
        <translation>les requêtes venant d&apos;autres sites sont refusées</translation>
    </message>
    <message>
        <source>the message token only shows and hides messages</source>
        <translation>le jeton de messages permet seulement d&apos;afficher et de masquer des messages</translation>
    </message>
    <message>
        <source>the control token is missing or wrong</source>
        <translation>le jeton de commande est absent ou erroné</translation>
    </message>
    <message>
        <source>the control or message token is missing or wrong</source>
        <translation>le jeton de commande ou de messages est absent ou erroné</translation>
    </message>
    <message>
        <source>give the seconds to add as /add?seconds=N, a whole number</source>
        <extracomment>Keep /add?seconds=N as it is.</extracomment>
        <translation>donnez les secondes à ajouter sous la forme /add?seconds=N, un nombre entier</translation>
    </message>
    <message>
        <source>give the time of day to count to as /until?time=HH:MM</source>
        <extracomment>Keep /until?time=HH:MM as it is.</extracomment>
        <translation>donnez l&apos;heure jusqu&apos;à laquelle décompter sous la forme /until?time=HH:MM</translation>
    </message>
    <message>
        <source>give the segment to make ready as /segment?n=N, from 1</source>
        <extracomment>Keep /segment?n=N as it is.</extracomment>
        <translation>donnez le point à préparer sous la forme /segment?n=N, à partir de 1</translation>
    </message>
    <message>
        <source>give /message?flash=1 to flash the message, or no query</source>
        <extracomment>Keep /message?flash=1 as it is.</extracomment>
        <translation>donnez /message?flash=1 pour faire clignoter le message, ou aucun paramètre</translation>
    </message>
    <message>
        <source>send the message as Content-Type: text/plain; charset=utf-8</source>
        <extracomment>Keep Content-Type: text/plain; charset=utf-8 as it is.</extracomment>
        <translation>envoyez le message en Content-Type: text/plain; charset=utf-8</translation>
    </message>
    <message>
        <source>cannot serve the page: %1</source>
        <extracomment>%1 why the program&apos;s web module cannot be opened.</extracomment>
        <translation>impossible de servir la page&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1; the timer runs without it</source>
        <extracomment>After the program&apos;s name at start: %1 why the page cannot be served.</extracomment>
        <translation>%1&#xa0;; le minuteur fonctionne sans elle</translation>
    </message>
    <message>
        <source>no agenda is loaded</source>
        <translation>aucun ordre du jour n&apos;est chargé</translation>
    </message>
    <message>
        <source>every interface</source>
        <extracomment>Where the page is served, in place of an address: on all of the machine&apos;s networks.</extracomment>
        <translation>toutes les interfaces</translation>
    </message>
    <message>
        <source>cannot serve the page on %1 port %2: %3</source>
        <extracomment>%1 the address or &quot;every interface&quot;, %2 the port, %3 the system&apos;s reason.</extracomment>
        <translation>impossible de servir la page sur %1, port %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>; it is still served on %1 port %2</source>
        <extracomment>Follows the reason a port was not had: %1 the address or &quot;every interface&quot;, %2 the port.</extracomment>
        <translation>&#xa0;; elle reste servie sur %1, port %2</translation>
    </message>
    <message>
        <source>too many messages at once on one connection; wait a moment</source>
        <translation>trop de messages à la fois sur une connexion&#xa0;; patientez un instant</translation>
    </message>
</context>
<context>
    <name>countdown::AgendaEditor</name>
    <message>
        <source>%1 of segment %2</source>
        <extracomment>a cell being typed in: its column&apos;s name, then its row&apos;s number</extracomment>
        <translation>%1 du point %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>what a button does, then its key</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Non enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>New agenda</source>
        <translation>Nouvel ordre du jour</translation>
    </message>
    <message>
        <source>Agenda %1</source>
        <translation>Ordre du jour %1</translation>
    </message>
    <message>
        <source>A row for each segment, run one after another from the top.</source>
        <translation>Une ligne par point&#xa0;; les points se suivent à partir du haut.</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Type to edit a cell. Insert adds a row, Delete removes one, Alt+Up and Alt+Down move it.</source>
        <translation>Tapez pour modifier une cellule. Inser ajoute une ligne, Suppr en supprime une, Alt+Haut et Alt+Bas la déplacent.</translation>
    </message>
    <message>
        <source>Table corner</source>
        <translation>Coin du tableau</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>Add segment</source>
        <translation>Ajouter un point</translation>
    </message>
    <message>
        <source>Add a segment below the selected one</source>
        <translation>Ajouter un point sous celui qui est sélectionné</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Remove segment</source>
        <translation>Supprimer le point</translation>
    </message>
    <message>
        <source>Remove the selected segment</source>
        <translation>Supprimer le point sélectionné</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move segment up</source>
        <translation>Monter le point</translation>
    </message>
    <message>
        <source>Move the selected segment up</source>
        <translation>Monter le point sélectionné</translation>
    </message>
    <message>
        <source>Move &amp;down</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>Move segment down</source>
        <translation>Descendre le point</translation>
    </message>
    <message>
        <source>Move the selected segment down</source>
        <translation>Descendre le point sélectionné</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save the agenda and run it as it now is</source>
        <translation>Enregistrer l&apos;ordre du jour et l&apos;appliquer tel qu&apos;il est</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Enregistrer s&amp;ous…</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Save the agenda to another file and run it</source>
        <translation>Enregistrer l&apos;ordre du jour dans un autre fichier et l&apos;appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Fermer sans enregistrer</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Save agenda as</source>
        <translation>Enregistrer l&apos;ordre du jour sous</translation>
    </message>
    <message>
        <source>Agenda (*.csv)</source>
        <translation>Ordre du jour (*.csv)</translation>
    </message>
    <message>
        <source>No segments yet: Insert adds one.</source>
        <extracomment>Insert is the key</extracomment>
        <translation>Aucun point pour l&apos;instant&#xa0;: Inser en ajoute un.</translation>
    </message>
</context>
<context>
    <name>countdown::AgendaTable</name>
    <message>
        <source>Duration or end</source>
        <extracomment>a column: how long a segment runs, or the time of day it ends</extracomment>
        <translation>Durée ou fin</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>a column: the time left at which the warning comes</extracomment>
        <translation>Alerte</translation>
    </message>
    <message>
        <source>Caution</source>
        <extracomment>a column: the time left at which the caution comes</extracomment>
        <translation>Préavis</translation>
    </message>
    <message>
        <source>Then</source>
        <extracomment>a column: what happens at zero, wait for GO or go on to the next segment</extracomment>
        <translation>Ensuite</translation>
    </message>
    <message>
        <source>Message</source>
        <extracomment>a column: the message shown to the speaker as the segment starts</extracomment>
        <translation>Message</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>How long the segment runs (5, 5:30, 1:05:30, 90s, 10m, 1h30m), or the time of day it runs to (until 14:30).</source>
        <extracomment>the forms the agenda file reads (90s, 10m, 1h30m, until) stay as they are</extracomment>
        <translation>Durée du point (5, 5:30, 1:05:30, 90s, 10m, 1h30m), ou heure à laquelle il se termine (until 14:30).</translation>
    </message>
    <message>
        <source>When the warning comes; empty: the settings&apos; time.</source>
        <translation>Moment de l&apos;alerte&#xa0;; vide&#xa0;: le temps des réglages.</translation>
    </message>
    <message>
        <source>When the caution comes; empty: the settings&apos; time.</source>
        <translation>Moment du préavis&#xa0;; vide&#xa0;: le temps des réglages.</translation>
    </message>
    <message>
        <source>At zero: wait for GO, or go on to the next segment at once.</source>
        <extracomment>GO is the strip&apos;s button; the words the agenda file reads are wait and go</extracomment>
        <translation>À zéro&#xa0;: wait pour attendre GO&#xa0;!, ou go pour passer aussitôt au point suivant.</translation>
    </message>
    <message>
        <source>Shown to the speaker as the segment starts: one line, at most 120 characters.</source>
        <translation>Affiché à l&apos;orateur au début du point&#xa0;: une ligne, 120 caractères au plus.</translation>
    </message>
    <message>
        <source>A note for the page&apos;s rundown.</source>
        <extracomment>the rundown is the agenda as the web page shows it</extracomment>
        <translation>Une note pour le déroulé affiché sur la page web.</translation>
    </message>
    <message>
        <source>The segment&apos;s name.</source>
        <translation>Le nom du point.</translation>
    </message>
    <message>
        <source>row %1, %2: %3</source>
        <extracomment>the row&apos;s number, the column&apos;s name in lower case, then what is wrong with the cell</extracomment>
        <translation>ligne %1, %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a cell as a screen reader reads it: its column&apos;s name, then its text</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>a cell with no text, as a screen reader reads it</extracomment>
        <translation>vide</translation>
    </message>
    <message>
        <source>Segment %1</source>
        <extracomment>a row&apos;s header as a screen reader reads it</extracomment>
        <translation>Point %1</translation>
    </message>
</context>
<context>
    <name>countdown::CountToDialog</name>
    <message>
        <source>Count to a time of day</source>
        <translation>Décompter jusqu&apos;à une heure</translation>
    </message>
    <message>
        <source>The countdown starts at once and ends the next time the clock shows this time: today if it is still ahead, otherwise tomorrow.</source>
        <translation>Le compte à rebours démarre aussitôt et se termine la prochaine fois que l&apos;horloge indique cette heure&#xa0;: aujourd&apos;hui si elle n&apos;est pas encore passée, sinon demain.</translation>
    </message>
    <message>
        <source>Time of day</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>The hours and minutes the clock shows.</source>
        <translation>Les heures et les minutes qu&apos;indique l&apos;horloge.</translation>
    </message>
    <message>
        <source>&amp;Time of day:</source>
        <translation>&amp;Heure&#xa0;:</translation>
    </message>
</context>
<context>
    <name>countdown::MessageLine</name>
    <message>
        <source>Message to the speaker</source>
        <translation>Message à l&apos;orateur</translation>
    </message>
    <message>
        <source>click to dismiss</source>
        <translation>cliquer pour fermer</translation>
    </message>
</context>
<context>
    <name>gxLabel</name>
    <message>
        <source>Unable to load &apos;%1&apos; : %2 (Error %3)</source>
        <extracomment>A link that cannot be opened: %1 is its address, %2 the reason, %3 the error&apos;s number.</extracomment>
        <translation>Impossible de charger «&#xa0;%1&#xa0;»&#xa0;: %2 (erreur %3)</translation>
    </message>
</context>
</TS>
