<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Agenda</name>
    <message>
        <source>no agenda is loaded</source>
        <translation>nenhuma agenda carregada</translation>
    </message>
    <message>
        <source>cannot write the report %1: %2</source>
        <extracomment>%1 is the report&apos;s file, with its path; %2 why it cannot be written.</extracomment>
        <translation>não é possível gravar o relatório %1: %2</translation>
    </message>
    <message>
        <source>an agenda has at least one segment</source>
        <translation>uma agenda tem pelo menos um segmento</translation>
    </message>
    <message>
        <source>an agenda has at most %1 segments</source>
        <translation>uma agenda tem no máximo %1 segmentos</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <extracomment>%1 is the row&apos;s number; %2 why it is not a segment.</extracomment>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <source>%1: the file is larger than %2 KiB</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>%1: o arquivo tem mais de %2 KiB</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>%1 is the column&apos;s name, which stays as it is; %2 the cell&apos;s text in quotes, as in: duration &quot;2O:00&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>não é UTF-8 válido</translation>
    </message>
    <message>
        <source>no %1</source>
        <extracomment>%1 is the title column&apos;s name, which stays as it is: the row has no title.</extracomment>
        <translation>sem %1</translation>
    </message>
    <message>
        <source>%1 is not %2 or %3</source>
        <extracomment>%1 names the column and its cell, as in: then &quot;later&quot;; %2 and %3 are the words the column takes, which stay as they are.</extracomment>
        <translation>%1 não é %2 nem %3</translation>
    </message>
    <message>
        <source>both %1 and %2 are filled</source>
        <extracomment>%1 and %2 are the columns&apos; names, which stay as they are.</extracomment>
        <translation>%1 e %2 estão ambos preenchidos</translation>
    </message>
    <message>
        <source>neither %1 nor %2 is filled</source>
        <extracomment>%1 and %2 are the columns&apos; names, which stay as they are.</extracomment>
        <translation>nem %1 nem %2 está preenchido</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <extracomment>%1 is the column&apos;s name, which stays as it is.</extracomment>
        <translation>%1 está vazio</translation>
    </message>
    <message>
        <source>no header row</source>
        <translation>sem linha de cabeçalho</translation>
    </message>
    <message>
        <source>more than %1 segments</source>
        <translation>mais de %1 segmentos</translation>
    </message>
    <message>
        <source>no segments below the header</source>
        <translation>nenhum segmento abaixo do cabeçalho</translation>
    </message>
    <message>
        <source>and %1 more fault</source>
        <extracomment>%1 is how many faults the lines above leave out.</extracomment>
        <translation>e mais %1 erro</translation>
    </message>
    <message>
        <source>and %1 more faults</source>
        <extracomment>%1 is how many faults the lines above leave out.</extracomment>
        <translation>e mais %1 erros</translation>
    </message>
    <message>
        <source>unknown column %1</source>
        <extracomment>%1 is the column&apos;s name as the file has it, in quotes.</extracomment>
        <translation>coluna desconhecida %1</translation>
    </message>
    <message>
        <source>column %1 is named twice</source>
        <extracomment>%1 is the column&apos;s name as the file has it, in quotes.</extracomment>
        <translation>a coluna %1 aparece duas vezes</translation>
    </message>
    <message>
        <source>no %1 column</source>
        <extracomment>%1 is the column&apos;s name, which stays as it is.</extracomment>
        <translation>falta a coluna %1</translation>
    </message>
    <message>
        <source>no %1 or %2 column</source>
        <extracomment>%1 and %2 are the columns&apos; names, which stay as they are.</extracomment>
        <translation>falta a coluna %1 ou %2</translation>
    </message>
    <message>
        <source>%1 field where the header has %2</source>
        <extracomment>%1 is how many fields the row has, %2 how many the header has.</extracomment>
        <translation>%1 campo onde o cabeçalho tem %2</translation>
    </message>
    <message>
        <source>%1 fields where the header has %2</source>
        <extracomment>%1 is how many fields the row has, %2 how many the header has.</extracomment>
        <translation>%1 campos onde o cabeçalho tem %2</translation>
    </message>
    <message>
        <source>a value in column %1, which has no name</source>
        <extracomment>%1 is the column&apos;s number, from 1 at the left.</extracomment>
        <translation>um valor na coluna %1, que não tem nome</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>%1: arquivo não encontrado</translation>
    </message>
    <message>
        <source>%1: not a file</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>%1: não é um arquivo</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <extracomment>%1 is the file&apos;s name; %2 why it cannot be read.</extracomment>
        <translation>%1: não pode ser lido: %2</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <extracomment>%1 is the file&apos;s name; %2 why it cannot be saved.</extracomment>
        <translation>não é possível salvar %1: %2</translation>
    </message>
    <message>
        <source>a quote opened here is never closed</source>
        <translation>as aspas abertas aqui nunca são fechadas</translation>
    </message>
    <message>
        <source>text after a closing quote</source>
        <translation>texto depois das aspas de fechamento</translation>
    </message>
    <message>
        <source>the agenda has no segment %1: it has 1 to %2</source>
        <translation>a agenda não tem o segmento %1: ela tem de 1 a %2</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>no sound back end: %1: no cue sounds</source>
        <extracomment>%1 says why the sound module cannot be opened.</extracomment>
        <translation>sem back-end de som: %1: nenhum sinal sonoro vai tocar</translation>
    </message>
    <message>
        <source>no sound device: no cue sounds</source>
        <translation>sem dispositivo de som: nenhum sinal sonoro vai tocar</translation>
    </message>
    <message>
        <source>sound device: %1</source>
        <extracomment>%1 is the sound device&apos;s name, as the system gives it.</extracomment>
        <translation>dispositivo de som: %1</translation>
    </message>
    <message>
        <source>cue %1 can be played</source>
        <extracomment>%1 is the cue&apos;s file, with its path.</extracomment>
        <translation>o sinal sonoro %1 pode ser tocado</translation>
    </message>
    <message>
        <source>cue %1 cannot be played: %2</source>
        <extracomment>%1 is the cue&apos;s file, with its path; %2 why it cannot be played.</extracomment>
        <translation>o sinal sonoro %1 não pode ser tocado: %2</translation>
    </message>
    <message>
        <source>the warning colour</source>
        <translation>a cor de alerta</translation>
    </message>
    <message>
        <source>the size that fits the screen</source>
        <translation>o tamanho que cabe na tela</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A key&apos;s default when it is an empty text.</extracomment>
        <translation>vazio</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a time: it reads as %5 (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default, %5 the time it reads as.</extracomment>
        <translation>%1: %2 &quot;%3&quot; não é uma duração: é lido como %5 (o padrão é %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a truth (%5 or %6): the time in full screen keeps the weight its font had (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default; %5 and %6 the file&apos;s words for true and false.</extracomment>
        <translation>%1: %2 &quot;%3&quot; não é um valor lógico (%5 ou %6): o tempo em tela cheia mantém o peso que a fonte tinha (o padrão é %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a truth (%5 or %6): it reads as %6 (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default; %5 and %6 the file&apos;s words for true and false.</extracomment>
        <translation>%1: %2 &quot;%3&quot; não é um valor lógico (%5 ou %6): é lido como %6 (o padrão é %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a whole number: it reads as %5 (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default, %5 the number it reads as.</extracomment>
        <translation>%1: %2 &quot;%3&quot; não é um número inteiro: é lido como %5 (o padrão é %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a number: the strip does not go to a stored place (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default.</extracomment>
        <translation>%1: %2 &quot;%3&quot; não é um número: a barra não vai para uma posição salva (o padrão é %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a number: that edge of the console is centred on the screen (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default.</extracomment>
        <translation>%1: %2 &quot;%3&quot; não é um número: essa borda do console fica centralizada na tela (o padrão é %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a number: full screen leaves the window&apos;s size as it was (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default.</extracomment>
        <translation>%1: %2 &quot;%3&quot; não é um número: a tela cheia deixa a janela do tamanho que estava (o padrão é %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a colour (%5): it keeps its default (%4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default, %5 the form a colour is written in.</extracomment>
        <translation>%1: %2 &quot;%3&quot; não é uma cor (%5): mantém o padrão (%4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a choice (%5, %6 or %7): it reads as %4</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default; %5 to %7 the choices as the file writes them.</extracomment>
        <translation>%1: %2 &quot;%3&quot; não é uma das opções (%5, %6 ou %7): é lido como %4</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a choice of strip size (%5, %6, %7 or %8): it reads as %4</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default; %5 to %8 the sizes as the file writes them.</extracomment>
        <translation>%1: %2 &quot;%3&quot; não é um dos tamanhos da barra (%5, %6, %7 ou %8): é lido como %4</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a number: the time in full screen keeps the size its font had (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default.</extracomment>
        <translation>%1: %2 &quot;%3&quot; não é um número: o tempo em tela cheia mantém o tamanho que a fonte tinha (o padrão é %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a port (%5 to %6): the page is served only when the command line asks for it (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default; %5 and %6 the lowest and the highest port.</extracomment>
        <translation>%1: %2 &quot;%3&quot; não é uma porta (de %5 a %6): a página só é servida quando a linha de comando pede (o padrão é %4)</translation>
    </message>
    <message>
        <source>%1: the timer never reads this line: it is no section, key or comment</source>
        <extracomment>%1 is the file and the line&apos;s number, as in: Timer.ini:4</extracomment>
        <translation>%1: o temporizador nunca lê esta linha: não é seção, chave nem comentário</translation>
    </message>
    <message>
        <source>%1: the timer never reads a section [%2]</source>
        <extracomment>%1 is the file and the line&apos;s number; %2 the section&apos;s name as the file has it.</extracomment>
        <translation>%1: o temporizador nunca lê uma seção [%2]</translation>
    </message>
    <message>
        <source>%1: the timer reads only the first [%2] (line %3), never this one</source>
        <extracomment>%1 is the file and the line&apos;s number; %2 the section&apos;s name; %3 the number of the line that holds the first.</extracomment>
        <translation>%1: o temporizador só lê a primeira [%2] (linha %3), nunca esta</translation>
    </message>
    <message>
        <source>%1: %2 stands before any section, so the timer never reads it</source>
        <extracomment>%1 is the file and the line&apos;s number; %2 the key&apos;s name as the file has it.</extracomment>
        <translation>%1: %2 está antes de qualquer seção, então o temporizador nunca a lê</translation>
    </message>
    <message>
        <source>%1: the timer never reads a key %2 in [%3]</source>
        <extracomment>%1 is the file and the line&apos;s number; %2 the key&apos;s name; %3 the section&apos;s.</extracomment>
        <translation>%1: o temporizador nunca lê uma chave %2 em [%3]</translation>
    </message>
    <message>
        <source>%1: the timer reads only the first %2 of [%3] (line %4), never this one</source>
        <extracomment>%1 is the file and the line&apos;s number; %2 the key&apos;s name; %3 the section&apos;s; %4 the number of the line that holds the first.</extracomment>
        <translation>%1: o temporizador só lê a primeira chave %2 de [%3] (linha %4), nunca esta</translation>
    </message>
    <message>
        <source>%1; the timer runs on its defaults and writes nothing there</source>
        <extracomment>%1 says why the timer may not use its settings folder.</extracomment>
        <translation>%1; o temporizador usa os valores padrão e não grava nada lá</translation>
    </message>
    <message>
        <source>the settings folder %1 can be written</source>
        <translation>a pasta de configurações %1 pode ser gravada</translation>
    </message>
    <message>
        <source>the settings folder %1 cannot be written: changes are not saved</source>
        <translation>a pasta de configurações %1 não pode ser gravada: as alterações não são salvas</translation>
    </message>
    <message>
        <source>the settings folder %1 is made at the first change</source>
        <translation>a pasta de configurações %1 é criada na primeira alteração</translation>
    </message>
    <message>
        <source>the settings folder %1 cannot be made: changes are not saved</source>
        <translation>a pasta de configurações %1 não pode ser criada: as alterações não são salvas</translation>
    </message>
    <message>
        <source>%1 does not exist yet: every setting takes its default</source>
        <extracomment>%1 is the settings file, with its path.</extracomment>
        <translation>%1 ainda não existe: todas as configurações usam o valor padrão</translation>
    </message>
    <message>
        <source>%1 cannot be read: every setting takes its default</source>
        <translation>%1 não pode ser lido: todas as configurações usam o valor padrão</translation>
    </message>
    <message>
        <source>%1 cannot be written: changes are not saved</source>
        <translation>%1 não pode ser gravado: as alterações não são salvas</translation>
    </message>
    <message>
        <source>the settings folder %1 belongs to another user</source>
        <translation>a pasta de configurações %1 pertence a outro usuário</translation>
    </message>
    <message>
        <source>the settings folder %1 would be made in %2, which belongs to another user</source>
        <extracomment>%1 is the settings folder, %2 the nearest folder above it that exists.</extracomment>
        <translation>a pasta de configurações %1 seria criada em %2, que pertence a outro usuário</translation>
    </message>
    <message>
        <source>others may write the settings folder %1</source>
        <translation>outros usuários podem gravar na pasta de configurações %1</translation>
    </message>
    <message>
        <source>the settings folder %1 would be made in %2, which others may write</source>
        <extracomment>%1 is the settings folder, %2 the nearest folder above it that exists.</extracomment>
        <translation>a pasta de configurações %1 seria criada em %2, onde outros usuários podem gravar</translation>
    </message>
    <message>
        <source>not a whole RIFF/WAVE file with sound data</source>
        <extracomment>RIFF/WAVE names the file&apos;s format: keep it.</extracomment>
        <translation>não é um arquivo RIFF/WAVE completo com dados de som</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>arquivo não encontrado</translation>
    </message>
    <message>
        <source>format tag %1, %2 bits, %3 channel(s), %4 Hz, %5 bytes of sound; the player sounds PCM (tag 1) of 8 or 16 bits in one or two channels</source>
        <extracomment>What the file holds against what the player sounds; RIFF/WAVE, PCM and Hz stay as they are.</extracomment>
        <translation>tag de formato %1, %2 bits, %3 canal(is), %4 Hz, %5 bytes de som; o reprodutor toca PCM (tag 1) de 8 ou 16 bits em um ou dois canais</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 tem mais de %2 caracteres</translation>
    </message>
    <message>
        <source>the time of day is empty</source>
        <translation>o horário está vazio</translation>
    </message>
    <message>
        <source>%1 is not a time of day</source>
        <translation>%1 não é um horário</translation>
    </message>
    <message>
        <source>%1; write 14:30, 14:30:15 or 2:30pm</source>
        <extracomment>%1 is a fault, as in: time of day &quot;25.00&quot; is not a time of day. The forms are what the program reads: keep them as they are.</extracomment>
        <translation>%1; escreva 14:30, 14:30:15 ou 2:30pm</translation>
    </message>
    <message>
        <source>%1 has minutes beyond 59</source>
        <translation>%1 tem mais de 59 minutos</translation>
    </message>
    <message>
        <source>%1 has seconds beyond 59</source>
        <translation>%1 tem mais de 59 segundos</translation>
    </message>
    <message>
        <source>%1 has an hour that is not 1 to 12 before am or pm</source>
        <extracomment>am and pm are what the program reads: keep them as they are.</extracomment>
        <translation>%1 tem antes de am ou pm uma hora que não está entre 1 e 12</translation>
    </message>
    <message>
        <source>%1 has hours beyond 23</source>
        <translation>%1 tem mais de 23 horas</translation>
    </message>
    <message>
        <source>time of day %1</source>
        <extracomment>%1 is the time of day given, in quotes, as in: time of day &quot;25:00&quot; has hours beyond 23</extracomment>
        <translation>o horário %1</translation>
    </message>
    <message>
        <source>Start the countdown, as GO! does.</source>
        <extracomment>GO! is the window&apos;s button: say it as the button says it.</extracomment>
        <translation>Inicia a contagem regressiva, como o botão VAI!</translation>
    </message>
    <message>
        <source>Hold the countdown, as PAUSE does.</source>
        <extracomment>PAUSE is the window&apos;s button: say it as the button says it.</extracomment>
        <translation>Pausa a contagem regressiva, como o botão PAUSA.</translation>
    </message>
    <message>
        <source>Put the set time back, as RESET does.</source>
        <extracomment>RESET is the window&apos;s button: say it as the button says it.</extracomment>
        <translation>Volta ao tempo definido, como o botão REPOR.</translation>
    </message>
    <message>
        <source>Open the Timer Console.</source>
        <translation>Abre o console do temporizador.</translation>
    </message>
    <message>
        <source>End the timer, as EXIT does.</source>
        <extracomment>EXIT is the window&apos;s button: say it as the button says it.</extracomment>
        <translation>Encerra o temporizador, como o botão SAIR.</translation>
    </message>
    <message>
        <source>Make the agenda&apos;s next segment ready; nothing after the last.</source>
        <translation>Prepara o próximo segmento da agenda; nada depois do último.</translation>
    </message>
    <message>
        <source>Make the agenda&apos;s previous segment ready; nothing before the first.</source>
        <translation>Prepara o segmento anterior da agenda; nada antes do primeiro.</translation>
    </message>
    <message>
        <source>A countdown timer on the desktop. One timer runs per settings folder (the program&apos;s own, or ~/.config/vandrelix-timer for an installed package): when it runs already, the options are handed to it, and a start with none brings it to the front.</source>
        <extracomment>The path ~/.config/vandrelix-timer stays as it is.</extracomment>
        <translation>Um temporizador de contagem regressiva para a área de trabalho. Roda um temporizador por pasta de configurações (a do próprio programa, ou ~/.config/vandrelix-timer para um pacote instalado): se ele já estiver rodando, as opções são repassadas a ele, e iniciar sem nenhuma opção o traz para a frente.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>Read Timer.ini as the timer would and print, one line each, every value that does not read in its form and what it reads as, every section or key the timer never reads, whether the settings folder can be written, and whether a sound device and each cue can be played; exit code 0 when all is well, 1 otherwise. Changes nothing and reaches no running timer.</source>
        <extracomment>Timer.ini is the settings file&apos;s name: keep it.</extracomment>
        <translation>Lê o Timer.ini como o temporizador leria e imprime, uma linha para cada, todo valor que não está no formato esperado e como ele é lido, toda seção ou chave que o temporizador nunca lê, se a pasta de configurações pode ser gravada e se há um dispositivo de som e cada sinal sonoro pode ser tocado; código de saída 0 quando está tudo certo, 1 caso contrário. Não altera nada e não contata nenhum temporizador em execução.</translation>
    </message>
    <message>
        <source>Count down to this time of day and start at once: 14:30, 14:30:15, 2:30pm or &quot;2:30 pm&quot;; today while it is still ahead, else tomorrow. PAUSE holds the time shown, GO goes on to the same end, RESET returns to the set time.</source>
        <extracomment>The times of day are what the program reads: keep them as they are. PAUSE, GO and RESET are the window&apos;s buttons.</extracomment>
        <translation>Faz a contagem regressiva até este horário, começando na hora: 14:30, 14:30:15, 2:30pm ou &quot;2:30 pm&quot;; hoje, se ainda não passou, senão amanhã. PAUSA congela o tempo mostrado, VAI! continua até o mesmo fim e REPOR volta ao tempo definido.</translation>
    </message>
    <message>
        <source>Show TEXT to the speaker with the time (one line, at most 120 characters), or stock message 1 to 9 of Timer.ini&apos;s [Messages] by its number; --message= hides it.</source>
        <extracomment>TEXT names the option&apos;s value, and --message= is the option: keep them. Timer.ini and [Messages] are the settings file and its section: keep them too.</extracomment>
        <translation>Mostra TEXT ao palestrante junto com o tempo (uma linha, no máximo 120 caracteres), ou a mensagem predefinida 1 a 9 de [Messages] do Timer.ini pelo número; --message= a oculta.</translation>
    </message>
    <message>
        <source>With --message: the message flashes for 5 seconds.</source>
        <extracomment>--message is the option: keep it.</extracomment>
        <translation>Com --message: a mensagem pisca por 5 segundos.</translation>
    </message>
    <message>
        <source>Add DURATION to the remaining time, or take it away with a minus: --add=1m, --add=-30s, --add=+1:00. The set time stays.</source>
        <extracomment>DURATION names the option&apos;s value, and the examples are what the program reads: keep them as they are.</extracomment>
        <translation>Soma DURATION ao tempo restante, ou subtrai com um sinal de menos: --add=1m, --add=-30s, --add=+1:00. O tempo definido não muda.</translation>
    </message>
    <message>
        <source>Load the agenda in FILE, a CSV table of segments, in place of the one loaded, ready at its first segment; a file that does not read is refused with a line for each fault and changes nothing.</source>
        <extracomment>FILE names the option&apos;s value: keep it.</extracomment>
        <translation>Carrega a agenda de FILE, uma tabela CSV de segmentos, no lugar da carregada, pronta no primeiro segmento; um arquivo que não pode ser lido é recusado com uma linha para cada erro e nada muda.</translation>
    </message>
    <message>
        <source>Make the agenda&apos;s segment N ready, 1 for the first.</source>
        <extracomment>N names the option&apos;s value: keep it.</extracomment>
        <translation>Prepara o segmento N da agenda, 1 para o primeiro.</translation>
    </message>
    <message>
        <source>Print the report of the running timer&apos;s agenda as CSV, a row for each run of a segment, planned against actual; exit code 1 when no agenda is loaded. Starts none.</source>
        <translation>Imprime em CSV o relatório da agenda do temporizador em execução, uma linha para cada execução de um segmento, previsto contra realizado; código de saída 1 quando nenhuma agenda está carregada. Não inicia nenhum temporizador.</translation>
    </message>
    <message>
        <source>Print the state and remaining time of the running timer, as in &quot;running 0:12:34&quot;, or past zero the time over, as in &quot;overtime 0:01:23&quot; or &quot;paused +0:01:23&quot;, then, in the caution, warning or overtime stage, a line such as &quot;stage warning&quot;, and while an agenda is loaded a line such as &quot;segment 2/5 Questions&quot;; starts none.</source>
        <extracomment>The lines in quotes are what --status prints, the same in every language: keep them as they are.</extracomment>
        <translation>Imprime o estado e o tempo restante do temporizador em execução, como em &quot;running 0:12:34&quot;, ou, passado o zero, o tempo excedido, como em &quot;overtime 0:01:23&quot; ou &quot;paused +0:01:23&quot;; depois, nas etapas de atenção, alerta ou tempo excedido, uma linha como &quot;stage warning&quot; e, enquanto houver uma agenda carregada, uma linha como &quot;segment 2/5 Questions&quot;; não inicia nenhum temporizador.</translation>
    </message>
    <message>
        <source>Serve the running timer&apos;s page, on PORT when given as --web=PORT (8765 unless Timer.ini names another), to this computer only; prints the address and the control token, the control link ready to open, and the message link, which may only show and hide messages.</source>
        <extracomment>PORT names the option&apos;s value, --web=PORT is the option, and Timer.ini the settings file: keep them.</extracomment>
        <translation>Serve a página do temporizador em execução, na PORT quando informada como --web=PORT (8765, a menos que o Timer.ini indique outra), só para este computador; imprime o endereço e o token de controle, o link de controle pronto para abrir e o link de mensagens, que só pode mostrar e ocultar mensagens.</translation>
    </message>
    <message>
        <source>As --web, listening on every network interface, so a phone or another computer can open the page.</source>
        <extracomment>--web is the option: keep it.</extracomment>
        <translation>Como --web, mas escutando em todas as interfaces de rede, para que um celular ou outro computador possa abrir a página.</translation>
    </message>
    <message>
        <source>Set the countdown to this time and start it: 5 (minutes), 5:30, 1:05:30, 90s, 10m, &quot;5 min&quot;, 1h30m, 1h30, 1.5h or &quot;1 hour 5 minutes 30 seconds&quot;; 0:00:01 to 23:59:59.</source>
        <extracomment>The times are what the program reads: keep them as they are.</extracomment>
        <translation>Define a contagem regressiva com este tempo e a inicia: 5 (minutos), 5:30, 1:05:30, 90s, 10m, &quot;5 min&quot;, 1h30m, 1h30, 1.5h ou &quot;1 hour 5 minutes 30 seconds&quot;; de 0:00:01 a 23:59:59.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <extracomment>%1 is the option given, in quotes.</extracomment>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>the agenda file&apos;s name is empty</source>
        <translation>o nome do arquivo da agenda está vazio</translation>
    </message>
    <message>
        <source>segment %1 is not a segment&apos;s number; give 1 for the first</source>
        <translation>o segmento %1 não é um número de segmento; informe 1 para o primeiro</translation>
    </message>
    <message>
        <source>web port %1 is not a port; give a number from 1 to 65535</source>
        <translation>a porta web %1 não é uma porta; informe um número de 1 a 65535</translation>
    </message>
    <message>
        <source>cannot show %1: %2</source>
        <extracomment>%1 is the message given, in quotes; %2 why it cannot be shown.</extracomment>
        <translation>não é possível mostrar %1: %2</translation>
    </message>
    <message>
        <source>%1 goes with a message: %2</source>
        <extracomment>%1 is an option, %2 the options to give: they stay as they are.</extracomment>
        <translation>%1 exige uma mensagem: %2</translation>
    </message>
    <message>
        <source>two times given (%1 and %2); give at most one</source>
        <translation>dois tempos informados (%1 e %2); informe no máximo um</translation>
    </message>
    <message>
        <source>a time and %1 given; give one of them</source>
        <extracomment>%1 is the option, which stays as it is.</extracomment>
        <translation>um tempo e %1 informados; informe só um dos dois</translation>
    </message>
    <message>
        <source>the running timer did not take %1: %2</source>
        <extracomment>%1 is the name of the call on the session bus, which stays as it is; %2 the timer&apos;s answer.</extracomment>
        <translation>o temporizador em execução não aceitou %1: %2</translation>
    </message>
    <message>
        <source>the running timer did not say how it stands</source>
        <translation>o temporizador em execução não informou o seu estado</translation>
    </message>
    <message>
        <source>stock message %1 is empty; set it in %2&apos;s %3</source>
        <extracomment>%1 is the message&apos;s number; %2 the settings file and %3 its section, which stay as they are.</extracomment>
        <translation>a mensagem predefinida %1 está vazia; defina-a em %3 do %2</translation>
    </message>
    <message>
        <source>stock message %1 cannot be shown: %2</source>
        <translation>a mensagem predefinida %1 não pode ser mostrada: %2</translation>
    </message>
    <message>
        <source>a timer already runs in this program&apos;s folder but cannot be reached</source>
        <translation>um temporizador já está rodando na pasta deste programa, mas não pode ser contatado</translation>
    </message>
    <message>
        <source>no timer is running in this program&apos;s folder</source>
        <translation>nenhum temporizador está rodando na pasta deste programa</translation>
    </message>
    <message>
        <source>no running timer could be reached (no session bus)</source>
        <translation>não foi possível contatar nenhum temporizador em execução (sem barramento de sessão)</translation>
    </message>
    <message>
        <source>%1; starting one here</source>
        <extracomment>%1 says that no running timer could be reached.</extracomment>
        <translation>%1; iniciando um aqui</translation>
    </message>
    <message>
        <source>%1 must lie between 0:00:01 and 23:59:59</source>
        <translation>%1 deve estar entre 0:00:01 e 23:59:59</translation>
    </message>
    <message>
        <source>the time is empty</source>
        <translation>o tempo está vazio</translation>
    </message>
    <message>
        <source>%1 is negative</source>
        <translation>%1 é negativo</translation>
    </message>
    <message>
        <source>%1 is not a whole number of seconds</source>
        <translation>%1 não é um número inteiro de segundos</translation>
    </message>
    <message>
        <source>%1 is not a time</source>
        <extracomment>%1 names the text given: time &quot;5:75x&quot;, or an agenda file&apos;s column and cell, as in: duration &quot;5:75x&quot;</extracomment>
        <translation>%1 não é um tempo válido</translation>
    </message>
    <message>
        <source>%1; write 5, 5:30, 1:05:30, 90s, 10m or 1h30m</source>
        <extracomment>%1 is a fault, as in: time &quot;5:75x&quot; is not a time. The forms are what the program reads: keep them as they are.</extracomment>
        <translation>%1; escreva 5, 5:30, 1:05:30, 90s, 10m ou 1h30m</translation>
    </message>
    <message>
        <source>time %1</source>
        <extracomment>%1 is the time given, in quotes, as in: time &quot;5:75&quot; has seconds beyond 59</extracomment>
        <translation>o tempo %1</translation>
    </message>
    <message>
        <source>cannot add %1: %2</source>
        <translation>não é possível somar %1: %2</translation>
    </message>
</context>
<context>
    <name>Forms</name>
    <message>
        <source>%1 - ActiveX Control<byte value="xd"/>
Written for %2 by its developers<byte value="xd"/>
Copyright (c) the %2 developers</source>
        <extracomment>A control&apos;s about box: %1 is the control&apos;s name, %2 the program&apos;s.</extracomment>
        <translation>%1 - Controle ActiveX<byte value="xd"/>
Escrito para o %2 pelos seus desenvolvedores<byte value="xd"/>
Copyright (c) dos desenvolvedores do %2</translation>
    </message>
    <message>
        <source>%1 has no %2</source>
        <extracomment>A module without its entry: %1 is the library&apos;s path, %2 the entry&apos;s name.</extracomment>
        <translation>%1 não tem %2</translation>
    </message>
    <message>
        <source>no %1 beside the program</source>
        <extracomment>A module not found: %1 is the library&apos;s file name.</extracomment>
        <translation>nenhum %1 junto ao programa</translation>
    </message>
    <message>
        <source>cannot show the timer: no X server answers and no Wayland session runs</source>
        <translation>não é possível mostrar o temporizador: nenhum servidor X responde e nenhuma sessão Wayland está em execução</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>cannot count to %1: it is now or less than a second ahead</source>
        <extracomment>the time of day asked for, as 14:30:00</extracomment>
        <translation>não é possível contar até %1: é agora ou falta menos de um segundo</translation>
    </message>
    <message>
        <source>cannot count to %1: it is more than 23:59:59 ahead</source>
        <extracomment>the time of day asked for, as 14:30:00</extracomment>
        <translation>não é possível contar até %1: falta mais de 23:59:59</translation>
    </message>
    <message>
        <source>right-click to show console</source>
        <translation>clique com o botão direito para mostrar o console</translation>
    </message>
    <message>
        <source>+%1 over</source>
        <extracomment>the agenda runs later than planned by this time</extracomment>
        <translation>+%1 atrasado</translation>
    </message>
    <message>
        <source>%1 under</source>
        <extracomment>the agenda runs earlier than planned by this time</extracomment>
        <translation>%1 adiantado</translation>
    </message>
    <message>
        <source>on time</source>
        <extracomment>the agenda runs as planned</extracomment>
        <translation>no horário</translation>
    </message>
    <message>
        <source>Segment</source>
        <extracomment>the name a screen reader gives the line with the agenda&apos;s segment now running</extracomment>
        <translation>Segmento</translation>
    </message>
    <message>
        <source>Next segment</source>
        <extracomment>the name a screen reader gives the line with the segment after it</extracomment>
        <translation>Próximo segmento</translation>
    </message>
    <message>
        <source>Over or under</source>
        <extracomment>the name a screen reader gives the line with how far the agenda runs ahead or behind</extracomment>
        <translation>Atraso ou adiantamento</translation>
    </message>
    <message>
        <source>Next: %1 %2</source>
        <extracomment>the next segment&apos;s title, then how long it is planned to run</extracomment>
        <translation>Próximo: %1 %2</translation>
    </message>
    <message>
        <source>%1 (%2 of %3) — next: %4</source>
        <extracomment>the segment&apos;s title, its number, how many there are, and the next one&apos;s title</extracomment>
        <translation>%1 (%2 de %3) — próximo: %4</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <extracomment>the segment&apos;s title, its number and how many there are</extracomment>
        <translation>%1 (%2 de %3)</translation>
    </message>
    <message>
        <source>TIME&apos;S UP!</source>
        <extracomment>the title of the box that pops up as the countdown reaches zero</extracomment>
        <translation>TEMPO ESGOTADO!</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>the strip&apos;s button that ends the program</extracomment>
        <translation>SAIR</translation>
    </message>
    <message>
        <source>GO!</source>
        <extracomment>the strip&apos;s button that starts the countdown</extracomment>
        <translation>VAI!</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <extracomment>the strip&apos;s button that pauses the countdown</extracomment>
        <translation>PAUSA</translation>
    </message>
    <message>
        <source>RESET</source>
        <extracomment>the strip&apos;s button that sets the countdown back to its start time</extracomment>
        <translation>REPOR</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Sempre visível</translation>
    </message>
    <message>
        <source>Full Screen mode</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Sticky</source>
        <extracomment>the strip snaps to the screen&apos;s edges as it is dragged near them</extracomment>
        <translation>Grudar nas bordas</translation>
    </message>
    <message>
        <source>Shhhhh!</source>
        <extracomment>turns the cues off: no sound at all</extracomment>
        <translation>Psiu!</translation>
    </message>
    <message>
        <source>Count past zero</source>
        <extracomment>at zero the countdown goes on counting the time over</extracomment>
        <translation>Contar além do zero</translation>
    </message>
    <message>
        <source>Signals</source>
        <extracomment>a submenu: the caution stage and the flash at zero</extracomment>
        <translation>Sinais</translation>
    </message>
    <message>
        <source>No flash</source>
        <translation>Sem piscar</translation>
    </message>
    <message>
        <source>Flash at zero</source>
        <extracomment>the time flashes as the countdown reaches zero</extracomment>
        <translation>Piscar no zero</translation>
    </message>
    <message>
        <source>Flash over time</source>
        <extracomment>the time flashes while it counts past zero</extracomment>
        <translation>Piscar no tempo excedido</translation>
    </message>
    <message>
        <source>Strip size</source>
        <translation>Tamanho da barra</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>a size of the strip, in per cent of its own</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Painel de controle</translation>
    </message>
    <message>
        <source>Count to a time of day…</source>
        <translation>Contar até um horário…</translation>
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
        <translation>Fechar agenda</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>goes on to the agenda&apos;s next segment</extracomment>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>goes back to the agenda&apos;s previous segment</extracomment>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Save report</source>
        <extracomment>saves the agenda&apos;s planned against actual times</extracomment>
        <translation>Salvar relatório</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Open agenda</source>
        <translation>Abrir agenda</translation>
    </message>
    <message>
        <source>Agenda (*.csv);;All files (*)</source>
        <translation>Agenda (*.csv);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Caution at %1</source>
        <extracomment>the caution stage, which comes at this time left; the time is as 5:00 or 1:30:00</extracomment>
        <translation>Atenção ao faltar %1</translation>
    </message>
    <message>
        <source>The report was written to %1</source>
        <translation>O relatório foi salvo em %1</translation>
    </message>
    <message>
        <source>The report was not written: %1</source>
        <translation>O relatório não foi salvo: %1</translation>
    </message>
    <message>
        <source>caution</source>
        <extracomment>the countdown&apos;s stage as a screen reader tells it: the caution time has come</extracomment>
        <translation>atenção</translation>
    </message>
    <message>
        <source>warning</source>
        <extracomment>the countdown&apos;s stage as a screen reader tells it: the warning time has come</extracomment>
        <translation>alerta</translation>
    </message>
    <message>
        <source>overtime</source>
        <extracomment>the countdown&apos;s stage as a screen reader tells it: counting past zero</extracomment>
        <translation>tempo excedido</translation>
    </message>
    <message>
        <source>the message is empty</source>
        <translation>a mensagem está vazia</translation>
    </message>
    <message>
        <source>the message has %1 characters; at most %2 are shown</source>
        <extracomment>%1 is always more than %2, the most a message may have</extracomment>
        <translation>a mensagem tem %1 caracteres; no máximo %2 são mostrados</translation>
    </message>
    <message>
        <source>the message must be one line, without control characters</source>
        <translation>a mensagem deve ter uma só linha, sem caracteres de controle</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>en</source>
        <extracomment>The page&apos;s language as HTML names it (de, pt-BR): the code of this translation.</extracomment>
        <translation>pt-BR</translation>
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
        <translation>Realizado</translation>
    </message>
    <message>
        <source>Over/under</source>
        <extracomment>Header of the agenda&apos;s table: how far each run went over (+) or under (-) its time.</extracomment>
        <translation>Diferença</translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>Header of the agenda&apos;s table: the segment&apos;s note.</extracomment>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Message to the speaker</source>
        <translation>Mensagem ao palestrante</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Button: sends the message typed beside it to the speaker&apos;s screen.</extracomment>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>flash</source>
        <extracomment>Check box: the message flashes as it appears.</extracomment>
        <translation>piscar</translation>
    </message>
    <message>
        <source>take the message away</source>
        <translation>retirar a mensagem</translation>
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
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Segment to make ready</source>
        <translation>Segmento a preparar</translation>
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
        <translation>VAI!</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <extracomment>Button: pauses the countdown.</extracomment>
        <translation>PAUSA</translation>
    </message>
    <message>
        <source>RESET</source>
        <extracomment>Button: sets the countdown back to its set time.</extracomment>
        <translation>REPOR</translation>
    </message>
    <message>
        <source>one minute less</source>
        <translation>um minuto a menos</translation>
    </message>
    <message>
        <source>one minute more</source>
        <translation>um minuto a mais</translation>
    </message>
    <message>
        <source>Time of day to count to</source>
        <translation>Horário até o qual contar</translation>
    </message>
    <message>
        <source>count down to this time of day</source>
        <translation>contagem regressiva até este horário</translation>
    </message>
    <message>
        <source>Count to</source>
        <extracomment>Button: counts down to the time of day given beside it.</extracomment>
        <translation>Contar até</translation>
    </message>
    <message>
        <source>until {time}</source>
        <extracomment>Under the time: the time of day the countdown ends at. Keep {time}.</extracomment>
        <translation>até {time}</translation>
    </message>
    <message>
        <source>dismissed {time}</source>
        <extracomment>Under the message: when the speaker dismissed it. Keep {time}.</extracomment>
        <translation>dispensada às {time}</translation>
    </message>
    <message>
        <source>{n} of {count}: {title}</source>
        <extracomment>The agenda&apos;s current segment: its number, how many there are, its title. Keep the names in braces.</extracomment>
        <translation>{n} de {count}: {title}</translation>
    </message>
    <message>
        <source>over/under {time}</source>
        <extracomment>How far the agenda runs over (+) or under (-) its plan so far. Keep {time}.</extracomment>
        <translation>diferença {time}</translation>
    </message>
    <message>
        <source>No live connection to the timer (too many viewers, or it stopped); trying again.</source>
        <translation>Sem conexão ao vivo com o temporizador (espectadores demais, ou ele parou); tentando novamente.</translation>
    </message>
    <message>
        <source>Connection to the timer lost; trying again.</source>
        <translation>A conexão com o temporizador caiu; tentando novamente.</translation>
    </message>
    <message>
        <source>The timer could not be reached.</source>
        <translation>Não foi possível contatar o temporizador.</translation>
    </message>
    <message>
        <source>The message token of this link is not this timer&apos;s, so this page only shows the time.</source>
        <translation>O token de mensagens deste link não é o deste temporizador, então esta página só mostra o tempo.</translation>
    </message>
    <message>
        <source>The control token of this link is not this timer&apos;s, so this page only shows the time.</source>
        <translation>O token de controle deste link não é o deste temporizador, então esta página só mostra o tempo.</translation>
    </message>
</context>
<context>
    <name>Prefs</name>
    <message>
        <source> Timer Console</source>
        <extracomment>The console&apos;s window title; keep the blank before it.</extracomment>
        <translation> Console do temporizador</translation>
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
        <translation>mensagem exibida quando o temporizador está pausado</translation>
    </message>
    <message>
        <source>minutes left when warning is sounded</source>
        <translation>minutos restantes quando o alerta toca</translation>
    </message>
    <message>
        <source>seconds left when warning is sounded</source>
        <translation>segundos restantes quando o alerta toca</translation>
    </message>
    <message>
        <source>hours left when warning is sounded</source>
        <translation>horas restantes quando o alerta toca</translation>
    </message>
    <message>
        <source>Sound Warning At</source>
        <extracomment>&quot;Sound&quot; as a verb: the check box standing as the warning frame&apos;s caption; the three time fields follow.</extracomment>
        <translation>Alertar ao faltar</translation>
    </message>
    <message>
        <source>sound warning at specified time</source>
        <translation>tocar o alerta no tempo especificado</translation>
    </message>
    <message>
        <source>standard message displayed when timer reaches zero</source>
        <translation>mensagem padrão exibida quando o temporizador chega a zero</translation>
    </message>
    <message>
        <source>by %1</source>
        <extracomment>The credit under the program&apos;s name on the console&apos;s banner; %1 is the maker&apos;s name.</extracomment>
        <translation>por %1</translation>
    </message>
    <message>
        <source>Countdown From </source>
        <extracomment>The frame around the set time&apos;s three fields; keep the blank after it.</extracomment>
        <translation>Contagem regressiva de </translation>
    </message>
    <message>
        <source>set seconds</source>
        <translation>definir os segundos</translation>
    </message>
    <message>
        <source>set minutes</source>
        <translation>definir os minutos</translation>
    </message>
    <message>
        <source>set hours</source>
        <translation>definir as horas</translation>
    </message>
    <message>
        <source>custom popup message</source>
        <translation>mensagem pop-up personalizada</translation>
    </message>
    <message>
        <source>Popup message at times-up:</source>
        <translation>Mensagem pop-up no fim:</translation>
    </message>
    <message>
        <source>popup a message after time has elapsed</source>
        <translation>exibir uma mensagem pop-up quando o tempo acabar</translation>
    </message>
    <message>
        <source>Pause message:</source>
        <translation>Mensagem de pausa:</translation>
    </message>
    <message>
        <source>Time&apos;s up message:</source>
        <translation>Mensagem de fim:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A time field&apos;s accessible name: %1 is its frame&apos;s caption, %2 the caption beside it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Visit My Website</source>
        <extracomment>A link on the console&apos;s banner that opens the program&apos;s website.</extracomment>
        <translation>Visite meu site</translation>
    </message>
    <message>
        <source>E-mail Me</source>
        <extracomment>A link on the console&apos;s banner that writes an e-mail to the program&apos;s developers.</extracomment>
        <translation>Contato</translation>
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
        <translation>ACABOU!</translation>
    </message>
    <message>
        <source>PAUSED</source>
        <translation>PAUSADO</translation>
    </message>
    <message>
        <source>Your time has expired!</source>
        <translation>Seu tempo acabou!</translation>
    </message>
    <message>
        <source>Wrap up, please</source>
        <translation>Vá concluindo, por favor</translation>
    </message>
    <message>
        <source>Five minutes left</source>
        <translation>Faltam cinco minutos</translation>
    </message>
    <message>
        <source>Time for questions</source>
        <translation>Hora das perguntas</translation>
    </message>
    <message>
        <source>Please speak up</source>
        <translation>Fale mais alto, por favor</translation>
    </message>
    <message>
        <source>Please slow down</source>
        <translation>Fale mais devagar, por favor</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>too many connections; try again later</source>
        <translation>conexões demais; tente novamente mais tarde</translation>
    </message>
    <message>
        <source>too many connections from one address; try again later</source>
        <translation>conexões demais de um mesmo endereço; tente novamente mais tarde</translation>
    </message>
    <message>
        <source>no such page</source>
        <translation>página não encontrada</translation>
    </message>
    <message>
        <source>no protocol upgrades here</source>
        <translation>não há troca de protocolo aqui</translation>
    </message>
    <message>
        <source>this server answers only to its own loopback address</source>
        <translation>este servidor só responde ao seu próprio endereço de loopback</translation>
    </message>
    <message>
        <source>this server answers only to this machine&apos;s own names and addresses</source>
        <translation>este servidor só responde aos nomes e endereços desta máquina</translation>
    </message>
    <message>
        <source>method not allowed here</source>
        <translation>método não permitido aqui</translation>
    </message>
    <message>
        <source>requests from other sites are refused</source>
        <translation>requisições de outros sites são recusadas</translation>
    </message>
    <message>
        <source>the message token only shows and hides messages</source>
        <translation>o token de mensagens só mostra e oculta mensagens</translation>
    </message>
    <message>
        <source>the control token is missing or wrong</source>
        <translation>o token de controle está ausente ou incorreto</translation>
    </message>
    <message>
        <source>the control or message token is missing or wrong</source>
        <translation>o token de controle ou de mensagens está ausente ou incorreto</translation>
    </message>
    <message>
        <source>give the seconds to add as /add?seconds=N, a whole number</source>
        <extracomment>Keep /add?seconds=N as it is.</extracomment>
        <translation>informe os segundos a somar como /add?seconds=N, um número inteiro</translation>
    </message>
    <message>
        <source>give the time of day to count to as /until?time=HH:MM</source>
        <extracomment>Keep /until?time=HH:MM as it is.</extracomment>
        <translation>informe o horário até o qual contar como /until?time=HH:MM</translation>
    </message>
    <message>
        <source>give the segment to make ready as /segment?n=N, from 1</source>
        <extracomment>Keep /segment?n=N as it is.</extracomment>
        <translation>informe o segmento a preparar como /segment?n=N, a partir de 1</translation>
    </message>
    <message>
        <source>give /message?flash=1 to flash the message, or no query</source>
        <extracomment>Keep /message?flash=1 as it is.</extracomment>
        <translation>informe /message?flash=1 para a mensagem piscar, ou nenhuma consulta</translation>
    </message>
    <message>
        <source>send the message as Content-Type: text/plain; charset=utf-8</source>
        <extracomment>Keep Content-Type: text/plain; charset=utf-8 as it is.</extracomment>
        <translation>envie a mensagem como Content-Type: text/plain; charset=utf-8</translation>
    </message>
    <message>
        <source>cannot serve the page: %1</source>
        <extracomment>%1 why the program&apos;s web module cannot be opened.</extracomment>
        <translation>não é possível servir a página: %1</translation>
    </message>
    <message>
        <source>%1; the timer runs without it</source>
        <extracomment>After the program&apos;s name at start: %1 why the page cannot be served.</extracomment>
        <translation>%1; o temporizador funciona sem ela</translation>
    </message>
    <message>
        <source>no agenda is loaded</source>
        <translation>nenhuma agenda carregada</translation>
    </message>
    <message>
        <source>every interface</source>
        <extracomment>Where the page is served, in place of an address: on all of the machine&apos;s networks.</extracomment>
        <translation>todas as interfaces</translation>
    </message>
    <message>
        <source>cannot serve the page on %1 port %2: %3</source>
        <extracomment>%1 the address or &quot;every interface&quot;, %2 the port, %3 the system&apos;s reason.</extracomment>
        <translation>não é possível servir a página em %1, porta %2: %3</translation>
    </message>
    <message>
        <source>; it is still served on %1 port %2</source>
        <extracomment>Follows the reason a port was not had: %1 the address or &quot;every interface&quot;, %2 the port.</extracomment>
        <translation>; ela continua sendo servida em %1, porta %2</translation>
    </message>
    <message>
        <source>too many messages at once on one connection; wait a moment</source>
        <translation>mensagens demais de uma vez em uma só conexão; aguarde um momento</translation>
    </message>
</context>
<context>
    <name>countdown::AgendaEditor</name>
    <message>
        <source>%1 of segment %2</source>
        <extracomment>a cell being typed in: its column&apos;s name, then its row&apos;s number</extracomment>
        <translation>%1 do segmento %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>what a button does, then its key</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Não salvo: %1</translation>
    </message>
    <message>
        <source>New agenda</source>
        <translation>Nova agenda</translation>
    </message>
    <message>
        <source>Agenda %1</source>
        <translation>Agenda %1</translation>
    </message>
    <message>
        <source>A row for each segment, run one after another from the top.</source>
        <translation>Uma linha para cada segmento, executados um após o outro a partir do topo.</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Segmentos</translation>
    </message>
    <message>
        <source>Type to edit a cell. Insert adds a row, Delete removes one, Alt+Up and Alt+Down move it.</source>
        <translation>Digite para editar uma célula. Insert adiciona uma linha, Delete remove uma, Alt+Acima e Alt+Abaixo a movem.</translation>
    </message>
    <message>
        <source>Table corner</source>
        <translation>Canto da tabela</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>Add segment</source>
        <translation>Adicionar segmento</translation>
    </message>
    <message>
        <source>Add a segment below the selected one</source>
        <translation>Adiciona um segmento abaixo do selecionado</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>Remove segment</source>
        <translation>Remover segmento</translation>
    </message>
    <message>
        <source>Remove the selected segment</source>
        <translation>Remove o segmento selecionado</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Mover para &amp;cima</translation>
    </message>
    <message>
        <source>Move segment up</source>
        <translation>Mover segmento para cima</translation>
    </message>
    <message>
        <source>Move the selected segment up</source>
        <translation>Move o segmento selecionado para cima</translation>
    </message>
    <message>
        <source>Move &amp;down</source>
        <translation>Mover para &amp;baixo</translation>
    </message>
    <message>
        <source>Move segment down</source>
        <translation>Mover segmento para baixo</translation>
    </message>
    <message>
        <source>Move the selected segment down</source>
        <translation>Move o segmento selecionado para baixo</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save the agenda and run it as it now is</source>
        <translation>Salva a agenda e a executa como está agora</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Salvar c&amp;omo…</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Save the agenda to another file and run it</source>
        <translation>Salva a agenda em outro arquivo e a executa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Fecha sem salvar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Save agenda as</source>
        <translation>Salvar agenda como</translation>
    </message>
    <message>
        <source>Agenda (*.csv)</source>
        <translation>Agenda (*.csv)</translation>
    </message>
    <message>
        <source>No segments yet: Insert adds one.</source>
        <extracomment>Insert is the key</extracomment>
        <translation>Ainda não há segmentos: Insert adiciona um.</translation>
    </message>
</context>
<context>
    <name>countdown::AgendaTable</name>
    <message>
        <source>Duration or end</source>
        <extracomment>a column: how long a segment runs, or the time of day it ends</extracomment>
        <translation>Duração ou fim</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>a column: the time left at which the warning comes</extracomment>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>Caution</source>
        <extracomment>a column: the time left at which the caution comes</extracomment>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Then</source>
        <extracomment>a column: what happens at zero, wait for GO or go on to the next segment</extracomment>
        <translation>Depois</translation>
    </message>
    <message>
        <source>Message</source>
        <extracomment>a column: the message shown to the speaker as the segment starts</extracomment>
        <translation>Mensagem</translation>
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
        <translation>Quanto tempo o segmento dura (5, 5:30, 1:05:30, 90s, 10m, 1h30m), ou o horário até o qual ele vai (until 14:30).</translation>
    </message>
    <message>
        <source>When the warning comes; empty: the settings&apos; time.</source>
        <translation>Quando vem o alerta; vazio: o tempo das configurações.</translation>
    </message>
    <message>
        <source>When the caution comes; empty: the settings&apos; time.</source>
        <translation>Quando vem a atenção; vazio: o tempo das configurações.</translation>
    </message>
    <message>
        <source>At zero: wait for GO, or go on to the next segment at once.</source>
        <extracomment>GO is the strip&apos;s button; the words the agenda file reads are wait and go</extracomment>
        <translation>No zero: esperar por VAI! (wait) ou passar logo para o próximo segmento (go).</translation>
    </message>
    <message>
        <source>Shown to the speaker as the segment starts: one line, at most 120 characters.</source>
        <translation>Mostrada ao palestrante quando o segmento começa: uma linha, no máximo 120 caracteres.</translation>
    </message>
    <message>
        <source>A note for the page&apos;s rundown.</source>
        <extracomment>the rundown is the agenda as the web page shows it</extracomment>
        <translation>Uma nota para a agenda da página web.</translation>
    </message>
    <message>
        <source>The segment&apos;s name.</source>
        <translation>O nome do segmento.</translation>
    </message>
    <message>
        <source>row %1, %2: %3</source>
        <extracomment>the row&apos;s number, the column&apos;s name in lower case, then what is wrong with the cell</extracomment>
        <translation>linha %1, %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a cell as a screen reader reads it: its column&apos;s name, then its text</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>a cell with no text, as a screen reader reads it</extracomment>
        <translation>vazio</translation>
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
        <translation>Contar até um horário</translation>
    </message>
    <message>
        <source>The countdown starts at once and ends the next time the clock shows this time: today if it is still ahead, otherwise tomorrow.</source>
        <translation>A contagem regressiva começa na hora e termina na próxima vez que o relógio mostrar este horário: hoje, se ainda não passou; senão, amanhã.</translation>
    </message>
    <message>
        <source>Time of day</source>
        <translation>Horário</translation>
    </message>
    <message>
        <source>The hours and minutes the clock shows.</source>
        <translation>As horas e os minutos que o relógio mostra.</translation>
    </message>
    <message>
        <source>&amp;Time of day:</source>
        <translation>&amp;Horário:</translation>
    </message>
</context>
<context>
    <name>countdown::MessageLine</name>
    <message>
        <source>Message to the speaker</source>
        <translation>Mensagem ao palestrante</translation>
    </message>
    <message>
        <source>click to dismiss</source>
        <translation>clique para dispensar</translation>
    </message>
</context>
<context>
    <name>gxLabel</name>
    <message>
        <source>Unable to load &apos;%1&apos; : %2 (Error %3)</source>
        <extracomment>A link that cannot be opened: %1 is its address, %2 the reason, %3 the error&apos;s number.</extracomment>
        <translation>Não foi possível carregar &apos;%1&apos;: %2 (erro %3)</translation>
    </message>
</context>
</TS>
