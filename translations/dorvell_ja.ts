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
    <name>dorvell::AlarmBus</name>
    <message>
        <source>the alarms could not be offered on the session bus</source>
        <translation>セッションバスでアラームを提供できませんでした</translation>
    </message>
    <message>
        <source>the bus name %1 is taken</source>
        <translation>バス名 %1 は使用中です</translation>
    </message>
    <message>
        <source>the bus name %1 is taken by another program; this one is reached as %2</source>
        <translation>バス名 %1 は別のプログラムが使用中です。このプログラムには %2 でアクセスできます</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmCommands</name>
    <message>
        <source>the alarms could not be written to the settings file</source>
        <translation>アラームを設定ファイルに書き込めませんでした</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>不明なコマンド「%1」</translation>
    </message>
    <message>
        <source>%1 needs the id of an alarm</source>
        <translation>%1 にはアラームの ID が必要です</translation>
    </message>
    <message>
        <source>%1 takes no id</source>
        <translation>%1 は ID を取りません</translation>
    </message>
    <message>
        <source>snooze needs a number of minutes from 1 to %1</source>
        <translation>snooze には 1 から %1 までの分数が必要です</translation>
    </message>
    <message>
        <source>%1 takes no alarm fields</source>
        <translation>%1 はアラームの項目を取りません</translation>
    </message>
    <message>
        <source>No alarm will ring.</source>
        <translation>鳴るアラームはありません。</translation>
    </message>
    <message>
        <source>no alarm has the id &quot;%1&quot;</source>
        <translation>ID が「%1」のアラームはありません</translation>
    </message>
    <message>
        <source>the alarm &quot;%1&quot; is not ringing</source>
        <translation>アラーム「%1」は鳴っていません</translation>
    </message>
    <message>
        <source>snooze needs a number of seconds from 1 to %1</source>
        <translation>snooze には 1 から %1 までの秒数が必要です</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFields</name>
    <message>
        <source>%1 must be text</source>
        <translation>%1 はテキストでなければなりません</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 が %2 文字を超えています</translation>
    </message>
    <message>
        <source>weekdays must be text such as &quot;mon,wed,fri&quot;</source>
        <translation>weekdays は「mon,wed,fri」のようなテキストでなければなりません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a weekday (mon, tue, wed, thu, fri, sat, sun)</source>
        <translation>「%1」は曜日ではありません（mon, tue, wed, thu, fri, sat, sun）</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>不明な項目「%1」</translation>
    </message>
    <message>
        <source>enabled must be true or false</source>
        <translation>enabled は true か false でなければなりません</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot; (once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</source>
        <translation>不明な種類「%1」（once, countdown, minutely, hourly, daily, weekly, monthly, yearly）</translation>
    </message>
    <message>
        <source>a countdown takes --in and no --time</source>
        <translation>カウントダウンは --in を取り、--time は取りません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a duration such as 90s, 25m or 1h30m, longer than none and at most 9999h</source>
        <translation>「%1」は 90s、25m、1h30m のような、0 より長く最大 9999h の時間ではありません</translation>
    </message>
    <message>
        <source>--in is for a countdown only</source>
        <translation>--in はカウントダウン専用です</translation>
    </message>
    <message>
        <source>a %1 alarm needs --time</source>
        <translation>種類 %1 のアラームには --time が必要です</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time such as 07:30 or 2027-01-05T07:30</source>
        <translation>「%1」は 07:30 や 2027-01-05T07:30 のような時刻ではありません</translation>
    </message>
    <message>
        <source>%1 does not exist on this computer&apos;s clock: the clocks skip it</source>
        <translation>%1 はこのコンピューターの時計にありません：時計がこの時刻を飛ばします</translation>
    </message>
    <message>
        <source>%1 has passed</source>
        <translation>%1 は過ぎています</translation>
    </message>
    <message>
        <source>weekdays are for a weekly alarm only</source>
        <translation>曜日は毎週のアラーム専用です</translation>
    </message>
    <message>
        <source>a weekly alarm needs --weekdays, such as mon,wed,fri</source>
        <translation>毎週のアラームには mon,wed,fri のような --weekdays が必要です</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is a folder</source>
        <translation>サウンド「%1」はフォルダーです</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is not a file</source>
        <translation>サウンド「%1」はファイルではありません</translation>
    </message>
    <message>
        <source>%1 must be one of %2 minutes</source>
        <translation>%1 は %2 分のいずれかでなければなりません</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFormat</name>
    <message>
        <source>ringing</source>
        <translation>鳴動中</translation>
    </message>
    <message>
        <source>never</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>no</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>NEXT RUN</source>
        <translation>次回</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>weekdays</source>
        <translation>曜日</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>next run</source>
        <translation>次回</translation>
    </message>
    <message>
        <source>message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>command</source>
        <translation>コマンド</translation>
    </message>
    <message>
        <source>repeat sound minutes</source>
        <translation>サウンドの繰り返し（分）</translation>
    </message>
    <message>
        <source>late limit minutes</source>
        <translation>遅延の上限（分）</translation>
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
    <name>dorvell::CommandClient</name>
    <message>
        <source>the program running for &quot;%1&quot; gave no answer</source>
        <translation>「%1」用に実行中のプログラムから応答がありませんでした</translation>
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
    <message>
        <source>text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>add: the alarm&apos;s name.</source>
        <translation>add: アラームの名前。</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>add: once, countdown, minutely, hourly, daily (the default), weekly, monthly or yearly.</source>
        <translation>add: once、countdown、minutely、hourly、daily（既定）、weekly、monthly、yearly のいずれか。</translation>
    </message>
    <message>
        <source>time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>add: when it rings, in ISO 8601: 07:30, 07:30:15, 2027-01-05T07:30 or with an offset, 2027-01-05T07:30+01:00.</source>
        <translation>add: 鳴る時刻。ISO 8601 で 07:30, 07:30:15, 2027-01-05T07:30、またはオフセット付きで 2027-01-05T07:30+01:00。</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>add: a countdown that rings after this long: 90s, 25m, 1h30m.</source>
        <translation>add: この時間の後に鳴るカウントダウン：90s, 25m, 1h30m。</translation>
    </message>
    <message>
        <source>days</source>
        <translation>曜日</translation>
    </message>
    <message>
        <source>add: the days of a weekly alarm: mon,tue,wed,thu,fri,sat,sun.</source>
        <translation>add: 毎週のアラームの曜日：mon,tue,wed,thu,fri,sat,sun。</translation>
    </message>
    <message>
        <source>add: the message of its ring window.</source>
        <translation>add: アラームウィンドウのメッセージ。</translation>
    </message>
    <message>
        <source>file</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>add: the sound file it plays.</source>
        <translation>add: 再生するサウンドファイル。</translation>
    </message>
    <message>
        <source>command line</source>
        <translation>コマンドライン</translation>
    </message>
    <message>
        <source>add: the command line it runs.</source>
        <translation>add: 実行するコマンドライン。</translation>
    </message>
    <message>
        <source>Try &apos;dorvell --help&apos;.</source>
        <translation>「dorvell --help」を試してください。</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>不明なコマンド「%1」</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 は引数を取りません</translation>
    </message>
    <message>
        <source>%1 takes the id of an alarm</source>
        <translation>%1 はアラームの ID を取ります</translation>
    </message>
    <message>
        <source>snooze takes the id of an alarm and a number of minutes</source>
        <translation>snooze はアラームの ID と分数を取ります</translation>
    </message>
    <message>
        <source>Commands for scripts, carried out by the program running for the settings file, or on the file when none runs:
  add [--name ...] (--time TIME | --in DURATION)  prints the new alarm&apos;s id
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (a ringing alarm)
Exit status: 0 done, 1 failed, 2 usage error, 3 no such alarm.</source>
        <translation>スクリプト用のコマンド。設定ファイル用に実行中のプログラムが実行し、実行中のものがなければファイルを直接扱います：
  add [--name ...] (--time TIME | --in DURATION)  新しいアラームの ID を表示
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (鳴っているアラーム)
終了ステータス：0 完了、1 失敗、2 使い方の誤り、3 該当するアラームなし。</translation>
    </message>
    <message>
        <source>Keep the alarms in this file instead of dorvell.ini in the working folder.</source>
        <translation>作業フォルダーの dorvell.ini ではなく、このファイルにアラームを保存します。</translation>
    </message>
    <message>
        <source>list, show, next: answer in JSON (see the manual page).</source>
        <translation>list、show、next：JSON で応答します（マニュアルページを参照）。</translation>
    </message>
    <message>
        <source>add: the alarm starts switched off.</source>
        <translation>add：アラームをオフの状態で作成します。</translation>
    </message>
    <message>
        <source>A command for the alarms (see above); none starts the alarm clock.</source>
        <translation>アラームに対するコマンド（上記参照）。コマンドなしではアラーム時計を起動します。</translation>
    </message>
    <message>
        <source>--settings needs the name of a file</source>
        <translation>--settings にはファイル名が必要です</translation>
    </message>
    <message>
        <source>--%1 is an option of a command such as add or list</source>
        <translation>--%1 は add や list などのコマンドのオプションです</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>add: repeat the sound until the ring is answered, for at most 1, 5, 10, 15, 30 or 60 minutes; 0 (the default) plays it once.</source>
        <translation>add: 応答があるまでサウンドを繰り返します。最大 1、5、10、15、30、60 分。0（既定）は 1 回だけ再生します。</translation>
    </message>
    <message>
        <source>add: do not ring when more than 5, 30, 60 or 1440 minutes late; 0 (the default) rings however late.</source>
        <translation>add: 5、30、60、1440 分より遅れたら鳴らしません。0（既定）はどれだけ遅れても鳴らします。</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandProtocol</name>
    <message>
        <source>the request is not a command of the right shape</source>
        <translation>リクエストが正しい形のコマンドではありません</translation>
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
    <message>
        <source>a named pipe</source>
        <translation>名前付きパイプ</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ソケット</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>something else</source>
        <translation>その他のもの</translation>
    </message>
    <message>
        <source>the settings file &quot;%1&quot; is %2, not a regular file</source>
        <translation>設定ファイル「%1」は%2で、通常のファイルではありません</translation>
    </message>
    <message>
        <source>%1: it is not read again, and the alarms are not saved until it is a file again</source>
        <translation>%1：再読み込みせず、再びファイルになるまでアラームを保存しません</translation>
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
    <message>
        <source>the program running for &quot;%1&quot; did not answer the command</source>
        <translation>「%1」用に実行中のプログラムがコマンドに応答しませんでした</translation>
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
