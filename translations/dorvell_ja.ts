<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Alarm</name>
    <message>
        <source>Countdown</source>
        <translation>カウントダウン</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>1 回のみ</translation>
    </message>
    <message>
        <source>Minutely</source>
        <translation>毎分</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>毎時</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>毎月</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>毎年</translation>
    </message>
    <message>
        <source>%1 on %2 at %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>dd.MM.yy</source>
        <translation>yyyy/MM/dd</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_ONCE</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>%1 at %2 seconds</source>
        <translation>%1 %2 秒</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_HOURLY</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_DAYLY</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_DAYLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>%1 on %2 day of the month at %3</source>
        <translation>%1 %2 日 %3</translation>
    </message>
    <message>
        <source>dd</source>
        <translation>d</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_MONTHLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>dd.MM</source>
        <translation>MM/dd</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_ANNUALLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>&lt;never&gt;</source>
        <translation>&lt;なし&gt;</translation>
    </message>
</context>
<context>
    <name>AlarmParamsDialog</name>
    <message>
        <source>Alarm...</source>
        <translation>アラーム...</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>種類：</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前：</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>サフィックス</translation>
    </message>
    <message>
        <source>on the following days:</source>
        <translation>次の曜日：</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>火</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>水</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>木</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>金</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>土</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Play sound:</source>
        <translation>サウンドを再生：</translation>
    </message>
    <message>
        <source>Choose sound file</source>
        <translation>サウンドファイルを選択</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Preview sound</source>
        <translation>サウンドを試聴</translation>
    </message>
    <message>
        <source>Clear sound file</source>
        <translation>サウンドファイルを解除</translation>
    </message>
    <message>
        <source>Repeat the sound</source>
        <translation>サウンドを繰り返す</translation>
    </message>
    <message>
        <source>Run command:</source>
        <translation>コマンドを実行：</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>プレフィックス</translation>
    </message>
    <message>
        <source>Show message:</source>
        <translation>メッセージを表示：</translation>
    </message>
    <message>
        <source>If more than … late, don&apos;t ring:</source>
        <translation>… を超えて遅れたら鳴らさない：</translation>
    </message>
</context>
<context>
    <name>DayNames</name>
    <message>
        <source>Mon</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>火</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>水</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>木</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>金</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>土</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>日</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>Dorvell v%1</source>
        <translation>Dorvell v%1</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>追加(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
</context>
<context>
    <name>MissedAlarms</name>
    <message>
        <source>Missed while Dorvell was not running</source>
        <translation>Dorvell の停止中に逃したアラーム</translation>
    </message>
    <message numerus="yes">
        <source>%1, more than %n times, last %2</source>
        <translation>
            <numerusform>%1、%n 回超、最後は %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n times, last %2</source>
        <translation>
            <numerusform>%1、%n 回、最後は %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, snoozed until %2</source>
        <translation>%1、%2 までスヌーズ</translation>
    </message>
    <message>
        <source>%1, due %2</source>
        <translation>%1、予定 %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>day of the week, time</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>date, time</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;LTR&quot; in a language written left to right, &quot;RTL&quot; in one written right to left.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>RingWidget</name>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Snooze 5 mins...</source>
        <translation>5 分後にスヌーズ(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>その他(&amp;M)...</translation>
    </message>
</context>
<context>
    <name>SnoozeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>スヌーズ(&amp;S)</translation>
    </message>
    <message>
        <source>Snooze time:</source>
        <translation>スヌーズ時間：</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmParamsDialog</name>
    <message>
        <source>Run after</source>
        <translation>次の時間後に実行：</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_COUNTDOWN</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>Run once at</source>
        <translation>実行日時：</translation>
    </message>
    <message>
        <source>dd.MM.yyyy hh:mm:ss</source>
        <translation>yyyy/MM/dd hh:mm:ss</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MINUTELY</comment>
        <translation>毎分</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>seconds every minute</source>
        <translation>秒に実行</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_HOURLY</comment>
        <translation>毎時</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>every hour</source>
        <translation>に実行</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_DAYLY</comment>
        <translation>毎日</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_DAYLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>に実行</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>毎週</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>に実行</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MONTHLY</comment>
        <translation>毎月</translation>
    </message>
    <message>
        <source>dd hh:mm:ss</source>
        <translation>dd日 hh:mm:ss</translation>
    </message>
    <message>
        <source>every month</source>
        <translation>に実行</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_ANNUALLY</comment>
        <translation>毎年</translation>
    </message>
    <message>
        <source>dd.MM hh:mm:ss</source>
        <translation>MM/dd hh:mm:ss</translation>
    </message>
    <message>
        <source>every year</source>
        <translation>に実行</translation>
    </message>
    <message>
        <source>Open Audio File...</source>
        <translation>オーディオファイルを開く...</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;All Files (*.*)</source>
        <translation>オーディオファイル (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>1 回だけ再生</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 1 minute</source>
        <translation>応答があるまで繰り返す（最長 1 分）</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 5 minutes</source>
        <translation>応答があるまで繰り返す（最長 5 分）</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 10 minutes</source>
        <translation>応答があるまで繰り返す（最長 10 分）</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 15 minutes</source>
        <translation>応答があるまで繰り返す（最長 15 分）</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 30 minutes</source>
        <translation>応答があるまで繰り返す（最長 30 分）</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 60 minutes</source>
        <translation>応答があるまで繰り返す（最長 60 分）</translation>
    </message>
    <message>
        <source>never</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 分</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 分</translation>
    </message>
    <message>
        <source>1 h</source>
        <translation>1 時間</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 日</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandLine</name>
    <message>
        <source>An alarm clock in the system tray. Its alarms are kept in dorvell.ini in the folder it is started from.
Started again for the same folder, it opens the list of the program already running instead of starting a second one.</source>
        <translation>システムトレイに常駐する目覚まし時計です。アラームは、起動したフォルダーの dorvell.ini に保存されます。
同じフォルダーで再び起動すると、2 つ目を起動する代わりに、実行中のプログラムのアラーム一覧を開きます。</translation>
    </message>
    <message>
        <source>Open the alarm list at once, not only the tray icon.</source>
        <translation>トレイアイコンだけでなく、アラーム一覧もすぐに開きます。</translation>
    </message>
</context>
<context>
    <name>dorvell::Daemon</name>
    <message>
        <source>dorvell</source>
        <translation>dorvell</translation>
    </message>
    <message>
        <source>&amp;Show alarms</source>
        <translation>アラームを表示(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>見逃し：%1</translation>
    </message>
</context>
<context>
    <name>dorvell::MainWidget</name>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Next Run</source>
        <translation>次回</translation>
    </message>
    <message>
        <source>No alarms yet. Press %1 or the + key to set your first alarm.</source>
        <translation>アラームはまだありません。%1 または + キーを押して、最初のアラームを設定してください。</translation>
    </message>
    <message>
        <source>&lt;running&gt;</source>
        <translation>&lt;鳴動中&gt;</translation>
    </message>
    <message>
        <source>&lt;never&gt;</source>
        <translation>&lt;なし&gt;</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>dd.MM.yy</source>
        <translation>yyyy/MM/dd</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>Alarms not saved</source>
        <translation>アラームは保存されていません</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Changes made since the last successful save are lost when the program ends.</source>
        <translation>アラームを「%1」に書き込めませんでした。最後に保存に成功してからの変更は、プログラムの終了時に失われます。</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Your changes are kept and will be saved the next time this list is closed.</source>
        <translation>アラームを「%1」に書き込めませんでした。変更は保持され、次にこの一覧を閉じたときに保存されます。</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>見逃し：%1</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>このコンピューターはスリープ中にアラームのために復帰しません</translation>
    </message>
</context>
<context>
    <name>dorvell::OutputCheck</name>
    <message>
        <source>The sound output is muted</source>
        <translation>オーディオ出力がミュートされています</translation>
    </message>
    <message>
        <source>The sound output is at %1 % volume</source>
        <translation>オーディオ出力の音量は %1% です</translation>
    </message>
    <message>
        <source>There is no sound output</source>
        <translation>オーディオ出力がありません</translation>
    </message>
</context>
<context>
    <name>dorvell::RingNotification</name>
    <message>
        <source>Show the alarm</source>
        <translation>アラームを表示</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>dorvell::RingWidget</name>
    <message>
        <source>Snooze 10 minutes...</source>
        <translation>10 分後にスヌーズ...</translation>
    </message>
    <message>
        <source>Snooze 15 minutes...</source>
        <translation>15 分後にスヌーズ...</translation>
    </message>
    <message>
        <source>Snooze 30 minutes...</source>
        <translation>30 分後にスヌーズ...</translation>
    </message>
    <message>
        <source>Snooze 60 minutes...</source>
        <translation>60 分後にスヌーズ...</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>その他...</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; could not be played: %2</source>
        <translation>サウンドファイル「%1」を再生できませんでした：%2</translation>
    </message>
    <message>
        <source>Not answered since %1</source>
        <translation>%1 から応答なし</translation>
    </message>
    <message>
        <source>Due at %1 — %2 late</source>
        <translation>予定 %1 — %2 遅れ</translation>
    </message>
</context>
<context>
    <name>dorvell::SettingsFile</name>
    <message>
        <source>%1 more</source>
        <translation>ほか %1 件</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read and were left out; the original file is kept as &quot;%3&quot;</source>
        <translation>「%2」の %1 の値を読み取れなかったため、省きました。元のファイルは「%3」として保存してあります</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); the settings are read without them, and changes are saved to the file once it can be rewritten</source>
        <translation>「%2」の %1 の値を読み取れず、それらを除いてファイルを書き直すこともできませんでした（%3）。設定はそれらを除いて読み込まれ、変更はファイルを書き直せるようになった時点で保存されます</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and neither the file nor a copy could be written without them (%3; %4); the program starts without its settings</source>
        <translation>「%2」の %1 の値を読み取れず、それらを除いてファイルもコピーも書き込めませんでした（%3、%4）。プログラムは設定なしで起動します</translation>
    </message>
    <message>
        <source>no copy could be made: %1</source>
        <translation>コピーを作成できませんでした：%1</translation>
    </message>
    <message>
        <source>no free name for a copy</source>
        <translation>コピーに使える名前がありません</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>別のプログラムがロックしています</translation>
    </message>
    <message>
        <source>no lock file could be made beside it</source>
        <translation>隣にロックファイルを作成できませんでした</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); it is read again once it can be</source>
        <translation>「%2」の %1 の値を読み取れず、それらを除いてファイルを書き直すこともできませんでした（%3）。可能になった時点で再び読み込まれます</translation>
    </message>
</context>
<context>
    <name>dorvell::SingleInstance</name>
    <message>
        <source>the folder of &quot;%1&quot; cannot be resolved</source>
        <translation>「%1」のフォルダーを特定できません</translation>
    </message>
    <message>
        <source>the lock file &quot;%1&quot; cannot be made</source>
        <translation>ロックファイル「%1」を作成できません</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; does not answer (lock file &quot;%2&quot;)</source>
        <translation>「%1」用に実行中のプログラムが応答しません（ロックファイル「%2」）</translation>
    </message>
    <message>
        <source>the runtime folder &quot;%1&quot; is missing or not writable</source>
        <translation>ランタイムフォルダー「%1」が存在しないか、書き込みできません</translation>
    </message>
    <message>
        <source>cannot listen on &quot;%1&quot;: %2</source>
        <translation>「%1」で待ち受けできません：%2</translation>
    </message>
    <message>
        <source>dorvell: already running for &quot;%1&quot;; its alarm list is shown.</source>
        <translation>dorvell：「%1」用にすでに実行中です。そのアラーム一覧を表示しました。</translation>
    </message>
    <message>
        <source>cannot guard against a second program on this settings file: %1</source>
        <translation>この設定ファイルで 2 つ目のプログラムが動くのを防げません：%1</translation>
    </message>
</context>
<context>
    <name>dorvell::Sound</name>
    <message>
        <source>the sound system gave no reason</source>
        <translation>サウンドシステムは理由を示しませんでした</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>ファイルではなくフォルダーです</translation>
    </message>
    <message>
        <source>it is a named pipe, a device or a socket, not a regular file</source>
        <translation>通常のファイルではなく、名前付きパイプ、デバイス、またはソケットです</translation>
    </message>
    <message>
        <source>there is no audio output (no sound server and no sound card)</source>
        <translation>オーディオ出力がありません（サウンドサーバーもサウンドカードもありません）</translation>
    </message>
</context>
<context>
    <name>dorvell::TrayToolTip</name>
    <message numerus="yes">
        <source>%n d</source>
        <comment>days</comment>
        <translation>
            <numerusform>%n 日</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <comment>hours</comment>
        <translation>
            <numerusform>%n 時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <comment>minutes</comment>
        <translation>
            <numerusform>%n 分</numerusform>
        </translation>
    </message>
    <message>
        <source>Next: %1 — %2 %3, in %4</source>
        <translation>次：%1 — %2 %3、%4後</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>アラームは設定されていません</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>このコンピューターはスリープ中にアラームのために復帰しません</translation>
    </message>
</context>
</TS>
