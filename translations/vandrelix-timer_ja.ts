<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Agenda</name>
    <message>
        <source>no agenda is loaded</source>
        <translation>アジェンダが読み込まれていません</translation>
    </message>
    <message>
        <source>cannot write the report %1: %2</source>
        <extracomment>%1 is the report&apos;s file, with its path; %2 why it cannot be written.</extracomment>
        <translation>レポート %1 を書き込めません: %2</translation>
    </message>
    <message>
        <source>an agenda has at least one segment</source>
        <translation>アジェンダには少なくとも 1 つの項目が必要です</translation>
    </message>
    <message>
        <source>an agenda has at most %1 segments</source>
        <translation>アジェンダの項目は最大 %1 個までです</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <extracomment>%1 is the row&apos;s number; %2 why it is not a segment.</extracomment>
        <translation>%1 行目: %2</translation>
    </message>
    <message>
        <source>%1: the file is larger than %2 KiB</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>%1: ファイルが %2 KiB を超えています</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>%1 is the column&apos;s name, which stays as it is; %2 the cell&apos;s text in quotes, as in: duration &quot;2O:00&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>有効な UTF-8 ではありません</translation>
    </message>
    <message>
        <source>no %1</source>
        <extracomment>%1 is the title column&apos;s name, which stays as it is: the row has no title.</extracomment>
        <translation>%1 がありません</translation>
    </message>
    <message>
        <source>%1 is not %2 or %3</source>
        <extracomment>%1 names the column and its cell, as in: then &quot;later&quot;; %2 and %3 are the words the column takes, which stay as they are.</extracomment>
        <translation>%1 は %2 でも %3 でもありません</translation>
    </message>
    <message>
        <source>both %1 and %2 are filled</source>
        <extracomment>%1 and %2 are the columns&apos; names, which stay as they are.</extracomment>
        <translation>%1 と %2 の両方が入力されています</translation>
    </message>
    <message>
        <source>neither %1 nor %2 is filled</source>
        <extracomment>%1 and %2 are the columns&apos; names, which stay as they are.</extracomment>
        <translation>%1 と %2 のどちらも入力されていません</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <extracomment>%1 is the column&apos;s name, which stays as it is.</extracomment>
        <translation>%1 が空です</translation>
    </message>
    <message>
        <source>no header row</source>
        <translation>見出し行がありません</translation>
    </message>
    <message>
        <source>more than %1 segments</source>
        <translation>項目が %1 個を超えています</translation>
    </message>
    <message>
        <source>no segments below the header</source>
        <translation>見出し行の下に項目がありません</translation>
    </message>
    <message>
        <source>and %1 more fault</source>
        <extracomment>%1 is how many faults the lines above leave out.</extracomment>
        <translation>ほかに %1 件のエラーがあります</translation>
    </message>
    <message>
        <source>and %1 more faults</source>
        <extracomment>%1 is how many faults the lines above leave out.</extracomment>
        <translation>ほかに %1 件のエラーがあります</translation>
    </message>
    <message>
        <source>unknown column %1</source>
        <extracomment>%1 is the column&apos;s name as the file has it, in quotes.</extracomment>
        <translation>不明な列 %1</translation>
    </message>
    <message>
        <source>column %1 is named twice</source>
        <extracomment>%1 is the column&apos;s name as the file has it, in quotes.</extracomment>
        <translation>列 %1 が 2 回指定されています</translation>
    </message>
    <message>
        <source>no %1 column</source>
        <extracomment>%1 is the column&apos;s name, which stays as it is.</extracomment>
        <translation>%1 列がありません</translation>
    </message>
    <message>
        <source>no %1 or %2 column</source>
        <extracomment>%1 and %2 are the columns&apos; names, which stay as they are.</extracomment>
        <translation>%1 列も %2 列もありません</translation>
    </message>
    <message>
        <source>%1 field where the header has %2</source>
        <extracomment>%1 is how many fields the row has, %2 how many the header has.</extracomment>
        <translation>フィールドが %1 個あります (見出し行は %2 個)</translation>
    </message>
    <message>
        <source>%1 fields where the header has %2</source>
        <extracomment>%1 is how many fields the row has, %2 how many the header has.</extracomment>
        <translation>フィールドが %1 個あります (見出し行は %2 個)</translation>
    </message>
    <message>
        <source>a value in column %1, which has no name</source>
        <extracomment>%1 is the column&apos;s number, from 1 at the left.</extracomment>
        <translation>名前のない %1 列目に値があります</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>%1: ファイルが存在しません</translation>
    </message>
    <message>
        <source>%1: not a file</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>%1: ファイルではありません</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <extracomment>%1 is the file&apos;s name; %2 why it cannot be read.</extracomment>
        <translation>%1: 読み込めません: %2</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <extracomment>%1 is the file&apos;s name; %2 why it cannot be saved.</extracomment>
        <translation>%1 を保存できません: %2</translation>
    </message>
    <message>
        <source>a quote opened here is never closed</source>
        <translation>ここで開いた引用符が閉じられていません</translation>
    </message>
    <message>
        <source>text after a closing quote</source>
        <translation>閉じ引用符の後に文字があります</translation>
    </message>
    <message>
        <source>the agenda has no segment %1: it has 1 to %2</source>
        <translation>アジェンダに項目 %1 はありません (項目は 1 ～ %2 です)</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>no sound back end: %1: no cue sounds</source>
        <extracomment>%1 says why the sound module cannot be opened.</extracomment>
        <translation>サウンドバックエンドがありません: %1: 合図音は鳴りません</translation>
    </message>
    <message>
        <source>no sound device: no cue sounds</source>
        <translation>サウンドデバイスがありません: 合図音は鳴りません</translation>
    </message>
    <message>
        <source>sound device: %1</source>
        <extracomment>%1 is the sound device&apos;s name, as the system gives it.</extracomment>
        <translation>サウンドデバイス: %1</translation>
    </message>
    <message>
        <source>cue %1 can be played</source>
        <extracomment>%1 is the cue&apos;s file, with its path.</extracomment>
        <translation>合図音 %1 を再生できます</translation>
    </message>
    <message>
        <source>cue %1 cannot be played: %2</source>
        <extracomment>%1 is the cue&apos;s file, with its path; %2 why it cannot be played.</extracomment>
        <translation>合図音 %1 を再生できません: %2</translation>
    </message>
    <message>
        <source>the warning colour</source>
        <translation>警告色</translation>
    </message>
    <message>
        <source>the size that fits the screen</source>
        <translation>画面に合うサイズ</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A key&apos;s default when it is an empty text.</extracomment>
        <translation>空</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a time: it reads as %5 (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default, %5 the time it reads as.</extracomment>
        <translation>%1: %2 &quot;%3&quot; は時間ではありません: %5 として読み込みます (既定値は %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a truth (%5 or %6): the time in full screen keeps the weight its font had (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default; %5 and %6 the file&apos;s words for true and false.</extracomment>
        <translation>%1: %2 &quot;%3&quot; は真偽値 (%5 または %6) ではありません: 全画面表示の時間は元のフォントの太さのままです (既定値は %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a truth (%5 or %6): it reads as %6 (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default; %5 and %6 the file&apos;s words for true and false.</extracomment>
        <translation>%1: %2 &quot;%3&quot; は真偽値 (%5 または %6) ではありません: %6 として読み込みます (既定値は %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a whole number: it reads as %5 (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default, %5 the number it reads as.</extracomment>
        <translation>%1: %2 &quot;%3&quot; は整数ではありません: %5 として読み込みます (既定値は %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a number: the strip does not go to a stored place (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default.</extracomment>
        <translation>%1: %2 &quot;%3&quot; は数値ではありません: バーは保存された位置に移動しません (既定値は %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a number: that edge of the console is centred on the screen (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default.</extracomment>
        <translation>%1: %2 &quot;%3&quot; は数値ではありません: コンソールはその方向で画面の中央に配置されます (既定値は %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a number: full screen leaves the window&apos;s size as it was (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default.</extracomment>
        <translation>%1: %2 &quot;%3&quot; は数値ではありません: 全画面表示にしてもウィンドウのサイズは変わりません (既定値は %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a colour (%5): it keeps its default (%4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default, %5 the form a colour is written in.</extracomment>
        <translation>%1: %2 &quot;%3&quot; は色 (%5) ではありません: 既定値 (%4) のままです</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a choice (%5, %6 or %7): it reads as %4</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default; %5 to %7 the choices as the file writes them.</extracomment>
        <translation>%1: %2 &quot;%3&quot; は選択肢 (%5、%6、%7) のいずれでもありません: %4 として読み込みます</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a choice of strip size (%5, %6, %7 or %8): it reads as %4</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default; %5 to %8 the sizes as the file writes them.</extracomment>
        <translation>%1: %2 &quot;%3&quot; はバーのサイズの選択肢 (%5、%6、%7、%8) のいずれでもありません: %4 として読み込みます</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a number: the time in full screen keeps the size its font had (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default.</extracomment>
        <translation>%1: %2 &quot;%3&quot; は数値ではありません: 全画面表示の時間は元のフォントのサイズのままです (既定値は %4)</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is not a port (%5 to %6): the page is served only when the command line asks for it (the default is %4)</source>
        <extracomment>%1 the file and line, %2 the key, %3 its value, %4 the default; %5 and %6 the lowest and the highest port.</extracomment>
        <translation>%1: %2 &quot;%3&quot; はポート番号 (%5 ～ %6) ではありません: ページはコマンドラインで指定したときだけ公開されます (既定値は %4)</translation>
    </message>
    <message>
        <source>%1: the timer never reads this line: it is no section, key or comment</source>
        <extracomment>%1 is the file and the line&apos;s number, as in: Timer.ini:4</extracomment>
        <translation>%1: この行は読み込まれません: セクション、キー、コメントのいずれでもありません</translation>
    </message>
    <message>
        <source>%1: the timer never reads a section [%2]</source>
        <extracomment>%1 is the file and the line&apos;s number; %2 the section&apos;s name as the file has it.</extracomment>
        <translation>%1: セクション [%2] は読み込まれません</translation>
    </message>
    <message>
        <source>%1: the timer reads only the first [%2] (line %3), never this one</source>
        <extracomment>%1 is the file and the line&apos;s number; %2 the section&apos;s name; %3 the number of the line that holds the first.</extracomment>
        <translation>%1: 読み込まれるのは最初の [%2] (%3 行目) だけで、これは読み込まれません</translation>
    </message>
    <message>
        <source>%1: %2 stands before any section, so the timer never reads it</source>
        <extracomment>%1 is the file and the line&apos;s number; %2 the key&apos;s name as the file has it.</extracomment>
        <translation>%1: %2 はどのセクションよりも前にあるため、読み込まれません</translation>
    </message>
    <message>
        <source>%1: the timer never reads a key %2 in [%3]</source>
        <extracomment>%1 is the file and the line&apos;s number; %2 the key&apos;s name; %3 the section&apos;s.</extracomment>
        <translation>%1: [%3] のキー %2 は読み込まれません</translation>
    </message>
    <message>
        <source>%1: the timer reads only the first %2 of [%3] (line %4), never this one</source>
        <extracomment>%1 is the file and the line&apos;s number; %2 the key&apos;s name; %3 the section&apos;s; %4 the number of the line that holds the first.</extracomment>
        <translation>%1: 読み込まれるのは [%3] の最初の %2 (%4 行目) だけで、これは読み込まれません</translation>
    </message>
    <message>
        <source>%1; the timer runs on its defaults and writes nothing there</source>
        <extracomment>%1 says why the timer may not use its settings folder.</extracomment>
        <translation>%1。タイマーは既定値で動作し、そこには何も書き込みません</translation>
    </message>
    <message>
        <source>the settings folder %1 can be written</source>
        <translation>設定フォルダー %1 に書き込めます</translation>
    </message>
    <message>
        <source>the settings folder %1 cannot be written: changes are not saved</source>
        <translation>設定フォルダー %1 に書き込めません: 変更は保存されません</translation>
    </message>
    <message>
        <source>the settings folder %1 is made at the first change</source>
        <translation>設定フォルダー %1 は最初に設定を変更したときに作成されます</translation>
    </message>
    <message>
        <source>the settings folder %1 cannot be made: changes are not saved</source>
        <translation>設定フォルダー %1 を作成できません: 変更は保存されません</translation>
    </message>
    <message>
        <source>%1 does not exist yet: every setting takes its default</source>
        <extracomment>%1 is the settings file, with its path.</extracomment>
        <translation>%1 はまだありません: すべての設定は既定値になります</translation>
    </message>
    <message>
        <source>%1 cannot be read: every setting takes its default</source>
        <translation>%1 を読み込めません: すべての設定は既定値になります</translation>
    </message>
    <message>
        <source>%1 cannot be written: changes are not saved</source>
        <translation>%1 に書き込めません: 変更は保存されません</translation>
    </message>
    <message>
        <source>the settings folder %1 belongs to another user</source>
        <translation>設定フォルダー %1 は別のユーザーが所有しています</translation>
    </message>
    <message>
        <source>the settings folder %1 would be made in %2, which belongs to another user</source>
        <extracomment>%1 is the settings folder, %2 the nearest folder above it that exists.</extracomment>
        <translation>設定フォルダー %1 は、別のユーザーが所有する %2 の中に作成されることになります</translation>
    </message>
    <message>
        <source>others may write the settings folder %1</source>
        <translation>設定フォルダー %1 には他のユーザーも書き込めます</translation>
    </message>
    <message>
        <source>the settings folder %1 would be made in %2, which others may write</source>
        <extracomment>%1 is the settings folder, %2 the nearest folder above it that exists.</extracomment>
        <translation>設定フォルダー %1 は、他のユーザーも書き込める %2 の中に作成されることになります</translation>
    </message>
    <message>
        <source>not a whole RIFF/WAVE file with sound data</source>
        <extracomment>RIFF/WAVE names the file&apos;s format: keep it.</extracomment>
        <translation>音声データを含む完全な RIFF/WAVE ファイルではありません</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>format tag %1, %2 bits, %3 channel(s), %4 Hz, %5 bytes of sound; the player sounds PCM (tag 1) of 8 or 16 bits in one or two channels</source>
        <extracomment>What the file holds against what the player sounds; RIFF/WAVE, PCM and Hz stay as they are.</extracomment>
        <translation>フォーマットタグ %1、%2 ビット、%3 チャンネル、%4 Hz、音声 %5 バイト。再生できるのは 8 または 16 ビット、1 または 2 チャンネルの PCM (タグ 1) です</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 が %2 文字を超えています</translation>
    </message>
    <message>
        <source>the time of day is empty</source>
        <translation>時刻が空です</translation>
    </message>
    <message>
        <source>%1 is not a time of day</source>
        <translation>%1 は時刻ではありません</translation>
    </message>
    <message>
        <source>%1; write 14:30, 14:30:15 or 2:30pm</source>
        <extracomment>%1 is a fault, as in: time of day &quot;25.00&quot; is not a time of day. The forms are what the program reads: keep them as they are.</extracomment>
        <translation>%1。14:30、14:30:15、2:30pm のように指定してください</translation>
    </message>
    <message>
        <source>%1 has minutes beyond 59</source>
        <translation>%1 の分が 59 を超えています</translation>
    </message>
    <message>
        <source>%1 has seconds beyond 59</source>
        <translation>%1 の秒が 59 を超えています</translation>
    </message>
    <message>
        <source>%1 has an hour that is not 1 to 12 before am or pm</source>
        <extracomment>am and pm are what the program reads: keep them as they are.</extracomment>
        <translation>%1 の am または pm の前の時が 1 ～ 12 の範囲外です</translation>
    </message>
    <message>
        <source>%1 has hours beyond 23</source>
        <translation>%1 の時が 23 を超えています</translation>
    </message>
    <message>
        <source>time of day %1</source>
        <extracomment>%1 is the time of day given, in quotes, as in: time of day &quot;25:00&quot; has hours beyond 23</extracomment>
        <translation>時刻 %1</translation>
    </message>
    <message>
        <source>Start the countdown, as GO! does.</source>
        <extracomment>GO! is the window&apos;s button: say it as the button says it.</extracomment>
        <translation>「開始」ボタンと同じく、カウントダウンを開始します。</translation>
    </message>
    <message>
        <source>Hold the countdown, as PAUSE does.</source>
        <extracomment>PAUSE is the window&apos;s button: say it as the button says it.</extracomment>
        <translation>「一時停止」ボタンと同じく、カウントダウンを一時停止します。</translation>
    </message>
    <message>
        <source>Put the set time back, as RESET does.</source>
        <extracomment>RESET is the window&apos;s button: say it as the button says it.</extracomment>
        <translation>「リセット」ボタンと同じく、設定時間に戻します。</translation>
    </message>
    <message>
        <source>Open the Timer Console.</source>
        <translation>タイマーコンソールを開きます。</translation>
    </message>
    <message>
        <source>End the timer, as EXIT does.</source>
        <extracomment>EXIT is the window&apos;s button: say it as the button says it.</extracomment>
        <translation>「終了」ボタンと同じく、タイマーを終了します。</translation>
    </message>
    <message>
        <source>Make the agenda&apos;s next segment ready; nothing after the last.</source>
        <translation>アジェンダの次の項目を準備します。最後なら何もしません。</translation>
    </message>
    <message>
        <source>Make the agenda&apos;s previous segment ready; nothing before the first.</source>
        <translation>アジェンダの前の項目を準備します。最初なら何もしません。</translation>
    </message>
    <message>
        <source>A countdown timer on the desktop. One timer runs per settings folder (the program&apos;s own, or ~/.config/vandrelix-timer for an installed package): when it runs already, the options are handed to it, and a start with none brings it to the front.</source>
        <extracomment>The path ~/.config/vandrelix-timer stays as it is.</extracomment>
        <translation>デスクトップで使うカウントダウンタイマーです。タイマーは設定フォルダー (プログラム自身のフォルダー、またはインストールしたパッケージでは ~/.config/vandrelix-timer) ごとに 1 つだけ動作します。すでに動作している場合はオプションがそのタイマーに渡され、オプションなしで起動するとそのタイマーが前面に表示されます。</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>Read Timer.ini as the timer would and print, one line each, every value that does not read in its form and what it reads as, every section or key the timer never reads, whether the settings folder can be written, and whether a sound device and each cue can be played; exit code 0 when all is well, 1 otherwise. Changes nothing and reaches no running timer.</source>
        <extracomment>Timer.ini is the settings file&apos;s name: keep it.</extracomment>
        <translation>Timer.ini をタイマーと同じように読み込み、形式どおりに読めな
い値とその読み込み結果、タイマーが読まないセクションやキー、
設定フォルダーに書き込めるかどうか、サウンドデバイスと各合図
音を再生できるかどうかを 1 行ずつ出力します。すべて問題なけ
れば終了コード 0、そうでなければ 1 を返します。何も変更せ
ず、動作中のタイマーにも接続しません。</translation>
    </message>
    <message>
        <source>Count down to this time of day and start at once: 14:30, 14:30:15, 2:30pm or &quot;2:30 pm&quot;; today while it is still ahead, else tomorrow. PAUSE holds the time shown, GO goes on to the same end, RESET returns to the set time.</source>
        <extracomment>The times of day are what the program reads: keep them as they are. PAUSE, GO and RESET are the window&apos;s buttons.</extracomment>
        <translation>この時刻までのカウントダウンをすぐに開始します: 14:30、
14:30:15、2:30pm、&quot;2:30 pm&quot;。その時刻がまだ来ていなければ今
日、過ぎていれば明日の時刻です。「一時停止」で表示中の時間を
止め、「開始」で同じ終了時刻に向けて再開し、「リセット」で設
定時間に戻ります。</translation>
    </message>
    <message>
        <source>Show TEXT to the speaker with the time (one line, at most 120 characters), or stock message 1 to 9 of Timer.ini&apos;s [Messages] by its number; --message= hides it.</source>
        <extracomment>TEXT names the option&apos;s value, and --message= is the option: keep them. Timer.ini and [Messages] are the settings file and its section: keep them too.</extracomment>
        <translation>TEXT を時間と一緒に発表者に表示します (1 行、最大 120 文
字)。番号を指定すると Timer.ini の [Messages] にある定型メッ
セージ 1 ～ 9 を表示します。--message= で非表示にします。</translation>
    </message>
    <message>
        <source>With --message: the message flashes for 5 seconds.</source>
        <extracomment>--message is the option: keep it.</extracomment>
        <translation>--message と併用すると、メッセージが 5 秒間点滅します。</translation>
    </message>
    <message>
        <source>Add DURATION to the remaining time, or take it away with a minus: --add=1m, --add=-30s, --add=+1:00. The set time stays.</source>
        <extracomment>DURATION names the option&apos;s value, and the examples are what the program reads: keep them as they are.</extracomment>
        <translation>残り時間に DURATION を加え、マイナスを付けると差し引きます:
--add=1m、--add=-30s、--add=+1:00。設定時間は変わりません。</translation>
    </message>
    <message>
        <source>Load the agenda in FILE, a CSV table of segments, in place of the one loaded, ready at its first segment; a file that does not read is refused with a line for each fault and changes nothing.</source>
        <extracomment>FILE names the option&apos;s value: keep it.</extracomment>
        <translation>FILE (項目を並べた CSV の表) のアジェンダを、読み込み済みの
アジェンダの代わりに読み込み、最初の項目を準備します。読み込
めないファイルはエラーごとに 1 行を出力して拒否し、何も変更
しません。</translation>
    </message>
    <message>
        <source>Make the agenda&apos;s segment N ready, 1 for the first.</source>
        <extracomment>N names the option&apos;s value: keep it.</extracomment>
        <translation>アジェンダの項目 N を準備します (最初の項目は 1)。</translation>
    </message>
    <message>
        <source>Print the report of the running timer&apos;s agenda as CSV, a row for each run of a segment, planned against actual; exit code 1 when no agenda is loaded. Starts none.</source>
        <translation>動作中のタイマーのアジェンダのレポートを CSV で出力します。
項目の実行ごとに 1 行で、予定と実績を並べます。アジェンダが
読み込まれていなければ終了コード 1 を返します。タイマーは起
動しません。</translation>
    </message>
    <message>
        <source>Print the state and remaining time of the running timer, as in &quot;running 0:12:34&quot;, or past zero the time over, as in &quot;overtime 0:01:23&quot; or &quot;paused +0:01:23&quot;, then, in the caution, warning or overtime stage, a line such as &quot;stage warning&quot;, and while an agenda is loaded a line such as &quot;segment 2/5 Questions&quot;; starts none.</source>
        <extracomment>The lines in quotes are what --status prints, the same in every language: keep them as they are.</extracomment>
        <translation>動作中のタイマーの状態と残り時間を &quot;running 0:12:34&quot; のよう
に出力します。ゼロを過ぎると超過時間を &quot;overtime 0:01:23&quot; や
&quot;paused +0:01:23&quot; のように出力します。続けて、注意・警告・超
過の段階では &quot;stage warning&quot; のような行を、アジェンダを読み
込んでいるときは &quot;segment 2/5 Questions&quot; のような行を出力し
ます。タイマーは起動しません。</translation>
    </message>
    <message>
        <source>Serve the running timer&apos;s page, on PORT when given as --web=PORT (8765 unless Timer.ini names another), to this computer only; prints the address and the control token, the control link ready to open, and the message link, which may only show and hide messages.</source>
        <extracomment>PORT names the option&apos;s value, --web=PORT is the option, and Timer.ini the settings file: keep them.</extracomment>
        <translation>動作中のタイマーのページをこのコンピューターだけに公開しま
す。ポートは --web=PORT で指定した PORT です (指定がなければ
8765、Timer.ini で別のポートを指定していればそのポート)。ア
ドレスと操作トークン、そのまま開ける操作用リンク、メッセージ
の表示と非表示だけができるメッセージ用リンクを出力します。</translation>
    </message>
    <message>
        <source>As --web, listening on every network interface, so a phone or another computer can open the page.</source>
        <extracomment>--web is the option: keep it.</extracomment>
        <translation>--web と同じですが、すべてのネットワークインターフェイスで待
ち受けるため、スマートフォンや別のコンピューターからもページ
を開けます。</translation>
    </message>
    <message>
        <source>Set the countdown to this time and start it: 5 (minutes), 5:30, 1:05:30, 90s, 10m, &quot;5 min&quot;, 1h30m, 1h30, 1.5h or &quot;1 hour 5 minutes 30 seconds&quot;; 0:00:01 to 23:59:59.</source>
        <extracomment>The times are what the program reads: keep them as they are.</extracomment>
        <translation>カウントダウンをこの時間に設定して開始します: 5 (分)、5:30、
1:05:30、90s、10m、&quot;5 min&quot;、1h30m、1h30、1.5h、&quot;1 hour 5
minutes 30 seconds&quot;。範囲は 0:00:01 ～ 23:59:59 です。</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <extracomment>%1 is the option given, in quotes.</extracomment>
        <translation>不明なオプション %1</translation>
    </message>
    <message>
        <source>the agenda file&apos;s name is empty</source>
        <translation>アジェンダファイルの名前が空です</translation>
    </message>
    <message>
        <source>segment %1 is not a segment&apos;s number; give 1 for the first</source>
        <translation>項目 %1 は項目番号ではありません (最初の項目は 1 です)</translation>
    </message>
    <message>
        <source>web port %1 is not a port; give a number from 1 to 65535</source>
        <translation>Web ポート %1 はポート番号ではありません (1 ～ 65535 の数値を指定してください)</translation>
    </message>
    <message>
        <source>cannot show %1: %2</source>
        <extracomment>%1 is the message given, in quotes; %2 why it cannot be shown.</extracomment>
        <translation>%1 を表示できません: %2</translation>
    </message>
    <message>
        <source>%1 goes with a message: %2</source>
        <extracomment>%1 is an option, %2 the options to give: they stay as they are.</extracomment>
        <translation>%1 はメッセージと一緒に指定してください: %2</translation>
    </message>
    <message>
        <source>two times given (%1 and %2); give at most one</source>
        <translation>時間が 2 つ指定されています (%1 と %2)。指定できるのは 1 つまでです</translation>
    </message>
    <message>
        <source>a time and %1 given; give one of them</source>
        <extracomment>%1 is the option, which stays as it is.</extracomment>
        <translation>時間と %1 の両方が指定されています。どちらか一方だけを指定してください</translation>
    </message>
    <message>
        <source>the running timer did not take %1: %2</source>
        <extracomment>%1 is the name of the call on the session bus, which stays as it is; %2 the timer&apos;s answer.</extracomment>
        <translation>動作中のタイマーが %1 を受け付けませんでした: %2</translation>
    </message>
    <message>
        <source>the running timer did not say how it stands</source>
        <translation>動作中のタイマーが状態を返しませんでした</translation>
    </message>
    <message>
        <source>stock message %1 is empty; set it in %2&apos;s %3</source>
        <extracomment>%1 is the message&apos;s number; %2 the settings file and %3 its section, which stay as they are.</extracomment>
        <translation>定型メッセージ %1 が空です。%2 の %3 で設定してください</translation>
    </message>
    <message>
        <source>stock message %1 cannot be shown: %2</source>
        <translation>定型メッセージ %1 を表示できません: %2</translation>
    </message>
    <message>
        <source>a timer already runs in this program&apos;s folder but cannot be reached</source>
        <translation>このプログラムのフォルダーでタイマーがすでに動作していますが、接続できません</translation>
    </message>
    <message>
        <source>no timer is running in this program&apos;s folder</source>
        <translation>このプログラムのフォルダーで動作中のタイマーはありません</translation>
    </message>
    <message>
        <source>no running timer could be reached (no session bus)</source>
        <translation>動作中のタイマーに接続できませんでした (セッションバスがありません)</translation>
    </message>
    <message>
        <source>%1; starting one here</source>
        <extracomment>%1 says that no running timer could be reached.</extracomment>
        <translation>%1。ここで新しく起動します</translation>
    </message>
    <message>
        <source>%1 must lie between 0:00:01 and 23:59:59</source>
        <translation>%1 は 0:00:01 ～ 23:59:59 の範囲で指定してください</translation>
    </message>
    <message>
        <source>the time is empty</source>
        <translation>時間が空です</translation>
    </message>
    <message>
        <source>%1 is negative</source>
        <translation>%1 が負の値です</translation>
    </message>
    <message>
        <source>%1 is not a whole number of seconds</source>
        <translation>%1 は秒単位の整数ではありません</translation>
    </message>
    <message>
        <source>%1 is not a time</source>
        <extracomment>%1 names the text given: time &quot;5:75x&quot;, or an agenda file&apos;s column and cell, as in: duration &quot;5:75x&quot;</extracomment>
        <translation>%1 は時間ではありません</translation>
    </message>
    <message>
        <source>%1; write 5, 5:30, 1:05:30, 90s, 10m or 1h30m</source>
        <extracomment>%1 is a fault, as in: time &quot;5:75x&quot; is not a time. The forms are what the program reads: keep them as they are.</extracomment>
        <translation>%1。5、5:30、1:05:30、90s、10m、1h30m のように指定してください</translation>
    </message>
    <message>
        <source>time %1</source>
        <extracomment>%1 is the time given, in quotes, as in: time &quot;5:75&quot; has seconds beyond 59</extracomment>
        <translation>時間 %1</translation>
    </message>
    <message>
        <source>cannot add %1: %2</source>
        <translation>%1 を加算できません: %2</translation>
    </message>
</context>
<context>
    <name>Forms</name>
    <message>
        <source>%1 - ActiveX Control<byte value="xd"/>
Written for %2 by its developers<byte value="xd"/>
Copyright (c) the %2 developers</source>
        <extracomment>A control&apos;s about box: %1 is the control&apos;s name, %2 the program&apos;s.</extracomment>
        <translation>%1 - ActiveX コントロール<byte value="xd"/>
%2 の開発者が %2 のために作成<byte value="xd"/>
Copyright (c) %2 の開発者</translation>
    </message>
    <message>
        <source>%1 has no %2</source>
        <extracomment>A module without its entry: %1 is the library&apos;s path, %2 the entry&apos;s name.</extracomment>
        <translation>%1 に %2 がありません</translation>
    </message>
    <message>
        <source>no %1 beside the program</source>
        <extracomment>A module not found: %1 is the library&apos;s file name.</extracomment>
        <translation>プログラムと同じ場所に %1 がありません</translation>
    </message>
    <message>
        <source>cannot show the timer: no X server answers and no Wayland session runs</source>
        <translation>タイマーを表示できません: X サーバーが応答せず、Wayland セッションも動作していません</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>cannot count to %1: it is now or less than a second ahead</source>
        <extracomment>the time of day asked for, as 14:30:00</extracomment>
        <translation>%1 までカウントダウンできません: 現在の時刻か、1 秒未満しか先ではありません</translation>
    </message>
    <message>
        <source>cannot count to %1: it is more than 23:59:59 ahead</source>
        <extracomment>the time of day asked for, as 14:30:00</extracomment>
        <translation>%1 までカウントダウンできません: 23:59:59 より先です</translation>
    </message>
    <message>
        <source>right-click to show console</source>
        <translation>右クリックでコンソールを表示</translation>
    </message>
    <message>
        <source>+%1 over</source>
        <extracomment>the agenda runs later than planned by this time</extracomment>
        <translation>+%1 遅れ</translation>
    </message>
    <message>
        <source>%1 under</source>
        <extracomment>the agenda runs earlier than planned by this time</extracomment>
        <translation>%1 前倒し</translation>
    </message>
    <message>
        <source>on time</source>
        <extracomment>the agenda runs as planned</extracomment>
        <translation>予定どおり</translation>
    </message>
    <message>
        <source>Segment</source>
        <extracomment>the name a screen reader gives the line with the agenda&apos;s segment now running</extracomment>
        <translation>項目</translation>
    </message>
    <message>
        <source>Next segment</source>
        <extracomment>the name a screen reader gives the line with the segment after it</extracomment>
        <translation>次の項目</translation>
    </message>
    <message>
        <source>Over or under</source>
        <extracomment>the name a screen reader gives the line with how far the agenda runs ahead or behind</extracomment>
        <translation>予定との差</translation>
    </message>
    <message>
        <source>Next: %1 %2</source>
        <extracomment>the next segment&apos;s title, then how long it is planned to run</extracomment>
        <translation>次: %1 %2</translation>
    </message>
    <message>
        <source>%1 (%2 of %3) — next: %4</source>
        <extracomment>the segment&apos;s title, its number, how many there are, and the next one&apos;s title</extracomment>
        <translation>%1 (%2/%3) — 次: %4</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <extracomment>the segment&apos;s title, its number and how many there are</extracomment>
        <translation>%1 (%2/%3)</translation>
    </message>
    <message>
        <source>TIME&apos;S UP!</source>
        <extracomment>the title of the box that pops up as the countdown reaches zero</extracomment>
        <translation>タイムアップ！</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>the strip&apos;s button that ends the program</extracomment>
        <translation>終了</translation>
    </message>
    <message>
        <source>GO!</source>
        <extracomment>the strip&apos;s button that starts the countdown</extracomment>
        <translation>開始</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <extracomment>the strip&apos;s button that pauses the countdown</extracomment>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>RESET</source>
        <extracomment>the strip&apos;s button that sets the countdown back to its start time</extracomment>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>常に手前に表示</translation>
    </message>
    <message>
        <source>Full Screen mode</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Sticky</source>
        <extracomment>the strip snaps to the screen&apos;s edges as it is dragged near them</extracomment>
        <translation>画面の端に吸着</translation>
    </message>
    <message>
        <source>Shhhhh!</source>
        <extracomment>turns the cues off: no sound at all</extracomment>
        <translation>シーッ！(消音)</translation>
    </message>
    <message>
        <source>Count past zero</source>
        <extracomment>at zero the countdown goes on counting the time over</extracomment>
        <translation>ゼロを過ぎてもカウント</translation>
    </message>
    <message>
        <source>Signals</source>
        <extracomment>a submenu: the caution stage and the flash at zero</extracomment>
        <translation>合図</translation>
    </message>
    <message>
        <source>No flash</source>
        <translation>点滅しない</translation>
    </message>
    <message>
        <source>Flash at zero</source>
        <extracomment>the time flashes as the countdown reaches zero</extracomment>
        <translation>ゼロで点滅</translation>
    </message>
    <message>
        <source>Flash over time</source>
        <extracomment>the time flashes while it counts past zero</extracomment>
        <translation>超過中は点滅</translation>
    </message>
    <message>
        <source>Strip size</source>
        <translation>バーのサイズ</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>a size of the strip, in per cent of its own</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>コントロールパネル</translation>
    </message>
    <message>
        <source>Count to a time of day…</source>
        <translation>指定時刻までカウントダウン…</translation>
    </message>
    <message>
        <source>Agenda</source>
        <extracomment>the list of segments run one after another: a submenu, and its messages&apos; title</extracomment>
        <translation>アジェンダ</translation>
    </message>
    <message>
        <source>Open…</source>
        <extracomment>opens an agenda file</extracomment>
        <translation>開く…</translation>
    </message>
    <message>
        <source>Edit…</source>
        <extracomment>edits the agenda as a table</extracomment>
        <translation>編集…</translation>
    </message>
    <message>
        <source>Close agenda</source>
        <translation>アジェンダを閉じる</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>goes on to the agenda&apos;s next segment</extracomment>
        <translation>次の項目</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>goes back to the agenda&apos;s previous segment</extracomment>
        <translation>前の項目</translation>
    </message>
    <message>
        <source>Save report</source>
        <extracomment>saves the agenda&apos;s planned against actual times</extracomment>
        <translation>レポートを保存</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Open agenda</source>
        <translation>アジェンダを開く</translation>
    </message>
    <message>
        <source>Agenda (*.csv);;All files (*)</source>
        <translation>アジェンダ (*.csv);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Caution at %1</source>
        <extracomment>the caution stage, which comes at this time left; the time is as 5:00 or 1:30:00</extracomment>
        <translation>残り %1 で注意</translation>
    </message>
    <message>
        <source>The report was written to %1</source>
        <translation>レポートを %1 に保存しました</translation>
    </message>
    <message>
        <source>The report was not written: %1</source>
        <translation>レポートを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>caution</source>
        <extracomment>the countdown&apos;s stage as a screen reader tells it: the caution time has come</extracomment>
        <translation>注意</translation>
    </message>
    <message>
        <source>warning</source>
        <extracomment>the countdown&apos;s stage as a screen reader tells it: the warning time has come</extracomment>
        <translation>警告</translation>
    </message>
    <message>
        <source>overtime</source>
        <extracomment>the countdown&apos;s stage as a screen reader tells it: counting past zero</extracomment>
        <translation>超過</translation>
    </message>
    <message>
        <source>the message is empty</source>
        <translation>メッセージが空です</translation>
    </message>
    <message>
        <source>the message has %1 characters; at most %2 are shown</source>
        <extracomment>%1 is always more than %2, the most a message may have</extracomment>
        <translation>メッセージは %1 文字あります。表示されるのは最大 %2 文字です</translation>
    </message>
    <message>
        <source>the message must be one line, without control characters</source>
        <translation>メッセージは制御文字を含まない 1 行にしてください</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>en</source>
        <extracomment>The page&apos;s language as HTML names it (de, pt-BR): the code of this translation.</extracomment>
        <translation>ja</translation>
    </message>
    <message>
        <source>Segment</source>
        <extracomment>Header of the agenda&apos;s table: the segment&apos;s title.</extracomment>
        <translation>項目</translation>
    </message>
    <message>
        <source>Planned</source>
        <extracomment>Header of the agenda&apos;s table: the time the segment was given.</extracomment>
        <translation>予定</translation>
    </message>
    <message>
        <source>Actual</source>
        <extracomment>Header of the agenda&apos;s table: the time each run took, and from when to when.</extracomment>
        <translation>実績</translation>
    </message>
    <message>
        <source>Over/under</source>
        <extracomment>Header of the agenda&apos;s table: how far each run went over (+) or under (-) its time.</extracomment>
        <translation>予定との差</translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>Header of the agenda&apos;s table: the segment&apos;s note.</extracomment>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Message to the speaker</source>
        <translation>発表者へのメッセージ</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Button: sends the message typed beside it to the speaker&apos;s screen.</extracomment>
        <translation>送信</translation>
    </message>
    <message>
        <source>flash</source>
        <extracomment>Check box: the message flashes as it appears.</extracomment>
        <translation>点滅</translation>
    </message>
    <message>
        <source>take the message away</source>
        <translation>メッセージを消す</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>Button: takes the message off the speaker&apos;s screen.</extracomment>
        <translation>非表示</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>Button: makes the agenda&apos;s previous segment ready.</extracomment>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button: makes the agenda&apos;s next segment ready.</extracomment>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Segment to make ready</source>
        <translation>準備する項目</translation>
    </message>
    <message>
        <source>make this segment ready</source>
        <translation>この項目を準備</translation>
    </message>
    <message>
        <source>Make ready</source>
        <extracomment>Button: makes the segment chosen beside it ready to run.</extracomment>
        <translation>準備</translation>
    </message>
    <message>
        <source>GO!</source>
        <extracomment>Button: starts the countdown.</extracomment>
        <translation>開始</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <extracomment>Button: pauses the countdown.</extracomment>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>RESET</source>
        <extracomment>Button: sets the countdown back to its set time.</extracomment>
        <translation>リセット</translation>
    </message>
    <message>
        <source>one minute less</source>
        <translation>1 分減らす</translation>
    </message>
    <message>
        <source>one minute more</source>
        <translation>1 分増やす</translation>
    </message>
    <message>
        <source>Time of day to count to</source>
        <translation>カウントダウンの終了時刻</translation>
    </message>
    <message>
        <source>count down to this time of day</source>
        <translation>この時刻までカウントダウン</translation>
    </message>
    <message>
        <source>Count to</source>
        <extracomment>Button: counts down to the time of day given beside it.</extracomment>
        <translation>カウントダウン</translation>
    </message>
    <message>
        <source>until {time}</source>
        <extracomment>Under the time: the time of day the countdown ends at. Keep {time}.</extracomment>
        <translation>{time} まで</translation>
    </message>
    <message>
        <source>dismissed {time}</source>
        <extracomment>Under the message: when the speaker dismissed it. Keep {time}.</extracomment>
        <translation>{time} に閉じられました</translation>
    </message>
    <message>
        <source>{n} of {count}: {title}</source>
        <extracomment>The agenda&apos;s current segment: its number, how many there are, its title. Keep the names in braces.</extracomment>
        <translation>{n}/{count}: {title}</translation>
    </message>
    <message>
        <source>over/under {time}</source>
        <extracomment>How far the agenda runs over (+) or under (-) its plan so far. Keep {time}.</extracomment>
        <translation>予定との差 {time}</translation>
    </message>
    <message>
        <source>No live connection to the timer (too many viewers, or it stopped); trying again.</source>
        <translation>タイマーにライブ接続できません (閲覧者が多すぎるか、タイマーが停止しています)。再接続しています。</translation>
    </message>
    <message>
        <source>Connection to the timer lost; trying again.</source>
        <translation>タイマーとの接続が切れました。再接続しています。</translation>
    </message>
    <message>
        <source>The timer could not be reached.</source>
        <translation>タイマーに接続できませんでした。</translation>
    </message>
    <message>
        <source>The message token of this link is not this timer&apos;s, so this page only shows the time.</source>
        <translation>このリンクのメッセージトークンはこのタイマーのものではないため、このページには時間だけが表示されます。</translation>
    </message>
    <message>
        <source>The control token of this link is not this timer&apos;s, so this page only shows the time.</source>
        <translation>このリンクの操作トークンはこのタイマーのものではないため、このページには時間だけが表示されます。</translation>
    </message>
</context>
<context>
    <name>Prefs</name>
    <message>
        <source> Timer Console</source>
        <extracomment>The console&apos;s window title; keep the blank before it.</extracomment>
        <translation> タイマーコンソール</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>message displayed when timer is paused</source>
        <translation>一時停止中に表示するメッセージ</translation>
    </message>
    <message>
        <source>minutes left when warning is sounded</source>
        <translation>警告音を鳴らす残り時間 (分)</translation>
    </message>
    <message>
        <source>seconds left when warning is sounded</source>
        <translation>警告音を鳴らす残り時間 (秒)</translation>
    </message>
    <message>
        <source>hours left when warning is sounded</source>
        <translation>警告音を鳴らす残り時間 (時間)</translation>
    </message>
    <message>
        <source>Sound Warning At</source>
        <extracomment>&quot;Sound&quot; as a verb: the check box standing as the warning frame&apos;s caption; the three time fields follow.</extracomment>
        <translation>警告音を鳴らす時間</translation>
    </message>
    <message>
        <source>sound warning at specified time</source>
        <translation>指定した時間に警告音を鳴らす</translation>
    </message>
    <message>
        <source>standard message displayed when timer reaches zero</source>
        <translation>タイマーがゼロになったときに表示する標準のメッセージ</translation>
    </message>
    <message>
        <source>by %1</source>
        <extracomment>The credit under the program&apos;s name on the console&apos;s banner; %1 is the maker&apos;s name.</extracomment>
        <translation>制作: %1</translation>
    </message>
    <message>
        <source>Countdown From </source>
        <extracomment>The frame around the set time&apos;s three fields; keep the blank after it.</extracomment>
        <translation>カウントダウン時間 </translation>
    </message>
    <message>
        <source>set seconds</source>
        <translation>秒を設定</translation>
    </message>
    <message>
        <source>set minutes</source>
        <translation>分を設定</translation>
    </message>
    <message>
        <source>set hours</source>
        <translation>時間を設定</translation>
    </message>
    <message>
        <source>custom popup message</source>
        <translation>ポップアップに表示するメッセージ</translation>
    </message>
    <message>
        <source>Popup message at times-up:</source>
        <translation>終了時にポップアップ:</translation>
    </message>
    <message>
        <source>popup a message after time has elapsed</source>
        <translation>時間切れになったらメッセージをポップアップ表示する</translation>
    </message>
    <message>
        <source>Pause message:</source>
        <translation>一時停止時:</translation>
    </message>
    <message>
        <source>Time&apos;s up message:</source>
        <translation>終了時:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A time field&apos;s accessible name: %1 is its frame&apos;s caption, %2 the caption beside it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Visit My Website</source>
        <extracomment>A link on the console&apos;s banner that opens the program&apos;s website.</extracomment>
        <translation>Web サイト</translation>
    </message>
    <message>
        <source>E-mail Me</source>
        <extracomment>A link on the console&apos;s banner that writes an e-mail to the program&apos;s developers.</extracomment>
        <translation>メール</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>TIME&apos;S UP!</source>
        <translation>タイムアップ！</translation>
    </message>
    <message>
        <source>PAUSED</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Your time has expired!</source>
        <translation>持ち時間が終了しました！</translation>
    </message>
    <message>
        <source>Wrap up, please</source>
        <translation>まとめに入ってください</translation>
    </message>
    <message>
        <source>Five minutes left</source>
        <translation>残り 5 分です</translation>
    </message>
    <message>
        <source>Time for questions</source>
        <translation>質疑応答の時間です</translation>
    </message>
    <message>
        <source>Please speak up</source>
        <translation>もう少し大きな声でお願いします</translation>
    </message>
    <message>
        <source>Please slow down</source>
        <translation>もう少しゆっくり話してください</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>too many connections; try again later</source>
        <translation>接続が多すぎます。しばらくしてからもう一度お試しください</translation>
    </message>
    <message>
        <source>too many connections from one address; try again later</source>
        <translation>1 つのアドレスからの接続が多すぎます。しばらくしてからもう一度お試しください</translation>
    </message>
    <message>
        <source>no such page</source>
        <translation>ページが存在しません</translation>
    </message>
    <message>
        <source>no protocol upgrades here</source>
        <translation>ここではプロトコルのアップグレードはできません</translation>
    </message>
    <message>
        <source>this server answers only to its own loopback address</source>
        <translation>このサーバーは自身のループバックアドレスにのみ応答します</translation>
    </message>
    <message>
        <source>this server answers only to this machine&apos;s own names and addresses</source>
        <translation>このサーバーはこのコンピューター自身の名前とアドレスにのみ応答します</translation>
    </message>
    <message>
        <source>method not allowed here</source>
        <translation>ここではこのメソッドは使用できません</translation>
    </message>
    <message>
        <source>requests from other sites are refused</source>
        <translation>他のサイトからのリクエストは拒否されます</translation>
    </message>
    <message>
        <source>the message token only shows and hides messages</source>
        <translation>メッセージトークンではメッセージの表示と非表示しかできません</translation>
    </message>
    <message>
        <source>the control token is missing or wrong</source>
        <translation>操作トークンがないか、正しくありません</translation>
    </message>
    <message>
        <source>the control or message token is missing or wrong</source>
        <translation>操作トークンまたはメッセージトークンがないか、正しくありません</translation>
    </message>
    <message>
        <source>give the seconds to add as /add?seconds=N, a whole number</source>
        <extracomment>Keep /add?seconds=N as it is.</extracomment>
        <translation>加算する秒数を /add?seconds=N のように整数で指定してください</translation>
    </message>
    <message>
        <source>give the time of day to count to as /until?time=HH:MM</source>
        <extracomment>Keep /until?time=HH:MM as it is.</extracomment>
        <translation>カウントダウンの終了時刻を /until?time=HH:MM のように指定してください</translation>
    </message>
    <message>
        <source>give the segment to make ready as /segment?n=N, from 1</source>
        <extracomment>Keep /segment?n=N as it is.</extracomment>
        <translation>準備する項目を /segment?n=N のように 1 から始まる番号で指定してください</translation>
    </message>
    <message>
        <source>give /message?flash=1 to flash the message, or no query</source>
        <extracomment>Keep /message?flash=1 as it is.</extracomment>
        <translation>メッセージを点滅させるには /message?flash=1 を指定し、それ以外はクエリを付けないでください</translation>
    </message>
    <message>
        <source>send the message as Content-Type: text/plain; charset=utf-8</source>
        <extracomment>Keep Content-Type: text/plain; charset=utf-8 as it is.</extracomment>
        <translation>メッセージは Content-Type: text/plain; charset=utf-8 で送信してください</translation>
    </message>
    <message>
        <source>cannot serve the page: %1</source>
        <extracomment>%1 why the program&apos;s web module cannot be opened.</extracomment>
        <translation>ページを公開できません: %1</translation>
    </message>
    <message>
        <source>%1; the timer runs without it</source>
        <extracomment>After the program&apos;s name at start: %1 why the page cannot be served.</extracomment>
        <translation>%1。タイマーはページなしで動作します</translation>
    </message>
    <message>
        <source>no agenda is loaded</source>
        <translation>アジェンダが読み込まれていません</translation>
    </message>
    <message>
        <source>every interface</source>
        <extracomment>Where the page is served, in place of an address: on all of the machine&apos;s networks.</extracomment>
        <translation>すべてのインターフェイス</translation>
    </message>
    <message>
        <source>cannot serve the page on %1 port %2: %3</source>
        <extracomment>%1 the address or &quot;every interface&quot;, %2 the port, %3 the system&apos;s reason.</extracomment>
        <translation>%1 のポート %2 でページを公開できません: %3</translation>
    </message>
    <message>
        <source>; it is still served on %1 port %2</source>
        <extracomment>Follows the reason a port was not had: %1 the address or &quot;every interface&quot;, %2 the port.</extracomment>
        <translation>; %1 のポート %2 では引き続き公開されています</translation>
    </message>
    <message>
        <source>too many messages at once on one connection; wait a moment</source>
        <translation>1 つの接続で一度に送られたメッセージが多すぎます。少し待ってください</translation>
    </message>
</context>
<context>
    <name>countdown::AgendaEditor</name>
    <message>
        <source>%1 of segment %2</source>
        <extracomment>a cell being typed in: its column&apos;s name, then its row&apos;s number</extracomment>
        <translation>項目 %2 の %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>what a button does, then its key</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>保存されていません: %1</translation>
    </message>
    <message>
        <source>New agenda</source>
        <translation>新しいアジェンダ</translation>
    </message>
    <message>
        <source>Agenda %1</source>
        <translation>アジェンダ %1</translation>
    </message>
    <message>
        <source>A row for each segment, run one after another from the top.</source>
        <translation>1 行が 1 項目で、上から順に実行されます。</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>Type to edit a cell. Insert adds a row, Delete removes one, Alt+Up and Alt+Down move it.</source>
        <translation>文字を入力するとセルを編集できます。Insert で行を追加、Delete で行を削除、Alt+↑ と Alt+↓ で行を移動します。</translation>
    </message>
    <message>
        <source>Table corner</source>
        <translation>表の左上隅</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>追加(&amp;I)</translation>
    </message>
    <message>
        <source>Add segment</source>
        <translation>項目を追加</translation>
    </message>
    <message>
        <source>Add a segment below the selected one</source>
        <translation>選択した項目の下に項目を追加します</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <source>Remove segment</source>
        <translation>項目を削除</translation>
    </message>
    <message>
        <source>Remove the selected segment</source>
        <translation>選択した項目を削除します</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>上へ(&amp;U)</translation>
    </message>
    <message>
        <source>Move segment up</source>
        <translation>項目を上へ移動</translation>
    </message>
    <message>
        <source>Move the selected segment up</source>
        <translation>選択した項目を上へ移動します</translation>
    </message>
    <message>
        <source>Move &amp;down</source>
        <translation>下へ(&amp;D)</translation>
    </message>
    <message>
        <source>Move segment down</source>
        <translation>項目を下へ移動</translation>
    </message>
    <message>
        <source>Move the selected segment down</source>
        <translation>選択した項目を下へ移動します</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save the agenda and run it as it now is</source>
        <translation>アジェンダを保存し、現在の内容で実行します</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>名前を付けて保存(&amp;A)…</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Save the agenda to another file and run it</source>
        <translation>アジェンダを別のファイルに保存して実行します</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>保存せずに閉じます</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Save agenda as</source>
        <translation>アジェンダに名前を付けて保存</translation>
    </message>
    <message>
        <source>Agenda (*.csv)</source>
        <translation>アジェンダ (*.csv)</translation>
    </message>
    <message>
        <source>No segments yet: Insert adds one.</source>
        <extracomment>Insert is the key</extracomment>
        <translation>項目はまだありません。Insert キーで追加できます。</translation>
    </message>
</context>
<context>
    <name>countdown::AgendaTable</name>
    <message>
        <source>Duration or end</source>
        <extracomment>a column: how long a segment runs, or the time of day it ends</extracomment>
        <translation>長さまたは終了時刻</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>a column: the time left at which the warning comes</extracomment>
        <translation>警告</translation>
    </message>
    <message>
        <source>Caution</source>
        <extracomment>a column: the time left at which the caution comes</extracomment>
        <translation>注意</translation>
    </message>
    <message>
        <source>Then</source>
        <extracomment>a column: what happens at zero, wait for GO or go on to the next segment</extracomment>
        <translation>ゼロの後</translation>
    </message>
    <message>
        <source>Message</source>
        <extracomment>a column: the message shown to the speaker as the segment starts</extracomment>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>How long the segment runs (5, 5:30, 1:05:30, 90s, 10m, 1h30m), or the time of day it runs to (until 14:30).</source>
        <extracomment>the forms the agenda file reads (90s, 10m, 1h30m, until) stay as they are</extracomment>
        <translation>項目の長さ (5、5:30、1:05:30、90s、10m、1h30m)、または終了する時刻 (until 14:30)。</translation>
    </message>
    <message>
        <source>When the warning comes; empty: the settings&apos; time.</source>
        <translation>警告を出すタイミング。空欄なら設定の時間です。</translation>
    </message>
    <message>
        <source>When the caution comes; empty: the settings&apos; time.</source>
        <translation>注意を出すタイミング。空欄なら設定の時間です。</translation>
    </message>
    <message>
        <source>At zero: wait for GO, or go on to the next segment at once.</source>
        <extracomment>GO is the strip&apos;s button; the words the agenda file reads are wait and go</extracomment>
        <translation>ゼロになったとき:「開始」を待つか、すぐに次の項目へ進むか。</translation>
    </message>
    <message>
        <source>Shown to the speaker as the segment starts: one line, at most 120 characters.</source>
        <translation>項目の開始時に発表者に表示するメッセージ。1 行、最大 120 文字。</translation>
    </message>
    <message>
        <source>A note for the page&apos;s rundown.</source>
        <extracomment>the rundown is the agenda as the web page shows it</extracomment>
        <translation>Web ページの進行表に載せるメモ。</translation>
    </message>
    <message>
        <source>The segment&apos;s name.</source>
        <translation>項目の名前。</translation>
    </message>
    <message>
        <source>row %1, %2: %3</source>
        <extracomment>the row&apos;s number, the column&apos;s name in lower case, then what is wrong with the cell</extracomment>
        <translation>%1 行目、%2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a cell as a screen reader reads it: its column&apos;s name, then its text</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>a cell with no text, as a screen reader reads it</extracomment>
        <translation>空</translation>
    </message>
    <message>
        <source>Segment %1</source>
        <extracomment>a row&apos;s header as a screen reader reads it</extracomment>
        <translation>項目 %1</translation>
    </message>
</context>
<context>
    <name>countdown::CountToDialog</name>
    <message>
        <source>Count to a time of day</source>
        <translation>指定時刻までカウントダウン</translation>
    </message>
    <message>
        <source>The countdown starts at once and ends the next time the clock shows this time: today if it is still ahead, otherwise tomorrow.</source>
        <translation>カウントダウンはすぐに始まり、時計が次にこの時刻になったときに終わります。まだその時刻になっていなければ今日、過ぎていれば明日です。</translation>
    </message>
    <message>
        <source>Time of day</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>The hours and minutes the clock shows.</source>
        <translation>時計の時と分。</translation>
    </message>
    <message>
        <source>&amp;Time of day:</source>
        <translation>時刻(&amp;T):</translation>
    </message>
</context>
<context>
    <name>countdown::MessageLine</name>
    <message>
        <source>Message to the speaker</source>
        <translation>発表者へのメッセージ</translation>
    </message>
    <message>
        <source>click to dismiss</source>
        <translation>クリックで閉じる</translation>
    </message>
</context>
<context>
    <name>gxLabel</name>
    <message>
        <source>Unable to load &apos;%1&apos; : %2 (Error %3)</source>
        <extracomment>A link that cannot be opened: %1 is its address, %2 the reason, %3 the error&apos;s number.</extracomment>
        <translation>&apos;%1&apos; を開けません: %2 (エラー %3)</translation>
    </message>
</context>
</TS>
