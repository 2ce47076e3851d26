<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>Alarm</name>
    <message>
        <source>Countdown</source>
        <translation>倒數計時</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>一次</translation>
    </message>
    <message>
        <source>Minutely</source>
        <translation>每分鐘</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>每小時</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>每週</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>每年</translation>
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
        <translation>%1第 %2 秒</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_HOURLY</comment>
        <translation>%1的 %2</translation>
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
        <translation>&lt;永不&gt;</translation>
    </message>
</context>
<context>
    <name>AlarmParamsDialog</name>
    <message>
        <source>Alarm...</source>
        <translation>鬧鐘...</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>類型：</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>後綴</translation>
    </message>
    <message>
        <source>on the following days:</source>
        <translation>在下列日子：</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>週一</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>週二</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>週三</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>週四</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>週五</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>週六</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>週日</translation>
    </message>
    <message>
        <source>Play sound:</source>
        <translation>播放音效：</translation>
    </message>
    <message>
        <source>Choose sound file</source>
        <translation>選擇音效檔</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Preview sound</source>
        <translation>試聽音效</translation>
    </message>
    <message>
        <source>Clear sound file</source>
        <translation>清除音效檔</translation>
    </message>
    <message>
        <source>Repeat the sound</source>
        <translation>重複音效</translation>
    </message>
    <message>
        <source>Run command:</source>
        <translation>執行指令：</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>前綴</translation>
    </message>
    <message>
        <source>Show message:</source>
        <translation>顯示訊息：</translation>
    </message>
    <message>
        <source>If more than … late, don&apos;t ring:</source>
        <translation>延遲超過 … 則不響鈴：</translation>
    </message>
</context>
<context>
    <name>DayNames</name>
    <message>
        <source>Mon</source>
        <translation>週一</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>週二</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>週三</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>週四</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>週五</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>週六</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>週日</translation>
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
        <translation>鬧鐘</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>新增(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>刪除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>關閉(&amp;C)</translation>
    </message>
</context>
<context>
    <name>MissedAlarms</name>
    <message>
        <source>Missed while Dorvell was not running</source>
        <translation>Dorvell 未執行期間錯過的鬧鐘</translation>
    </message>
    <message numerus="yes">
        <source>%1, more than %n times, last %2</source>
        <translation>
            <numerusform>%1，超過 %n 次，最近一次 %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n times, last %2</source>
        <translation>
            <numerusform>%1，%n 次，最近一次 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, snoozed until %2</source>
        <translation>%1，貪睡至 %2</translation>
    </message>
    <message>
        <source>%1, due %2</source>
        <translation>%1，原定 %2</translation>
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
        <translation>訊息</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>關閉(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Snooze 5 mins...</source>
        <translation>貪睡 5 分鐘(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>更多(&amp;M)...</translation>
    </message>
</context>
<context>
    <name>SnoozeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>貪睡(&amp;S)</translation>
    </message>
    <message>
        <source>Snooze time:</source>
        <translation>貪睡時間：</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmBus</name>
    <message>
        <source>the alarms could not be offered on the session bus</source>
        <translation>無法在工作階段匯流排上提供鬧鐘</translation>
    </message>
    <message>
        <source>the bus name %1 is taken</source>
        <translation>匯流排名稱 %1 已被占用</translation>
    </message>
    <message>
        <source>the bus name %1 is taken by another program; this one is reached as %2</source>
        <translation>匯流排名稱 %1 已被另一個程式占用；本程式可透過 %2 存取</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmCommands</name>
    <message>
        <source>the alarms could not be written to the settings file</source>
        <translation>無法將鬧鐘寫入設定檔</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>不明的指令「%1」</translation>
    </message>
    <message>
        <source>%1 needs the id of an alarm</source>
        <translation>%1 需要鬧鐘的 ID</translation>
    </message>
    <message>
        <source>%1 takes no id</source>
        <translation>%1 不接受 ID</translation>
    </message>
    <message>
        <source>snooze needs a number of minutes from 1 to %1</source>
        <translation>snooze 需要 1 到 %1 之間的分鐘數</translation>
    </message>
    <message>
        <source>%1 takes no alarm fields</source>
        <translation>%1 不接受鬧鐘欄位</translation>
    </message>
    <message>
        <source>No alarm will ring.</source>
        <translation>沒有鬧鐘會響。</translation>
    </message>
    <message>
        <source>no alarm has the id &quot;%1&quot;</source>
        <translation>沒有 ID 為「%1」的鬧鐘</translation>
    </message>
    <message>
        <source>the alarm &quot;%1&quot; is not ringing</source>
        <translation>鬧鐘「%1」沒有在響</translation>
    </message>
    <message>
        <source>snooze needs a number of seconds from 1 to %1</source>
        <translation>snooze 需要 1 到 %1 之間的秒數</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFields</name>
    <message>
        <source>%1 must be text</source>
        <translation>%1 必須是文字</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 超過 %2 個字元</translation>
    </message>
    <message>
        <source>weekdays must be text such as &quot;mon,wed,fri&quot;</source>
        <translation>weekdays 必須是「mon,wed,fri」這樣的文字</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a weekday (mon, tue, wed, thu, fri, sat, sun)</source>
        <translation>「%1」不是星期幾（mon, tue, wed, thu, fri, sat, sun）</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>不明的欄位「%1」</translation>
    </message>
    <message>
        <source>enabled must be true or false</source>
        <translation>enabled 必須是 true 或 false</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot; (once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</source>
        <translation>不明的類型「%1」（once, countdown, minutely, hourly, daily, weekly, monthly, yearly）</translation>
    </message>
    <message>
        <source>a countdown takes --in and no --time</source>
        <translation>倒數計時接受 --in，不接受 --time</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a duration such as 90s, 25m or 1h30m, longer than none and at most 9999h</source>
        <translation>「%1」不是 90s、25m 或 1h30m 這樣大於零且最多 9999h 的時間長度</translation>
    </message>
    <message>
        <source>--in is for a countdown only</source>
        <translation>--in 僅用於倒數計時</translation>
    </message>
    <message>
        <source>a %1 alarm needs --time</source>
        <translation>%1 類型的鬧鐘需要 --time</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time such as 07:30 or 2027-01-05T07:30</source>
        <translation>「%1」不是 07:30 或 2027-01-05T07:30 這樣的時間</translation>
    </message>
    <message>
        <source>%1 does not exist on this computer&apos;s clock: the clocks skip it</source>
        <translation>%1 在這部電腦的時鐘上不存在：時鐘會跳過它</translation>
    </message>
    <message>
        <source>%1 has passed</source>
        <translation>%1 已經過去</translation>
    </message>
    <message>
        <source>weekdays are for a weekly alarm only</source>
        <translation>星期幾僅用於每週鬧鐘</translation>
    </message>
    <message>
        <source>a weekly alarm needs --weekdays, such as mon,wed,fri</source>
        <translation>每週鬧鐘需要 --weekdays，例如 mon,wed,fri</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is a folder</source>
        <translation>音效「%1」是資料夾</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is not a file</source>
        <translation>音效「%1」不是檔案</translation>
    </message>
    <message>
        <source>%1 must be one of %2 minutes</source>
        <translation>%1 必須是 %2 分鐘之一</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFormat</name>
    <message>
        <source>ringing</source>
        <translation>響鈴中</translation>
    </message>
    <message>
        <source>never</source>
        <translation>永不</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>NEXT RUN</source>
        <translation>下次響鈴</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>weekdays</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>next run</source>
        <translation>下次響鈴</translation>
    </message>
    <message>
        <source>message</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>音效</translation>
    </message>
    <message>
        <source>command</source>
        <translation>指令</translation>
    </message>
    <message>
        <source>repeat sound minutes</source>
        <translation>重複聲音分鐘數</translation>
    </message>
    <message>
        <source>late limit minutes</source>
        <translation>延遲上限分鐘數</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmParamsDialog</name>
    <message>
        <source>Run after</source>
        <translation>經過以下時間後執行：</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_COUNTDOWN</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>Run once at</source>
        <translation>執行時間：</translation>
    </message>
    <message>
        <source>dd.MM.yyyy hh:mm:ss</source>
        <translation>yyyy/MM/dd hh:mm:ss</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MINUTELY</comment>
        <translation>每分鐘的第</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>seconds every minute</source>
        <translation>秒執行</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_HOURLY</comment>
        <translation>每小時的</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>every hour</source>
        <translation>執行</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_DAYLY</comment>
        <translation>每天</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_DAYLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>執行</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>每週</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>執行</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MONTHLY</comment>
        <translation>每月</translation>
    </message>
    <message>
        <source>dd hh:mm:ss</source>
        <translation>dd日 hh:mm:ss</translation>
    </message>
    <message>
        <source>every month</source>
        <translation>執行</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_ANNUALLY</comment>
        <translation>每年</translation>
    </message>
    <message>
        <source>dd.MM hh:mm:ss</source>
        <translation>MM/dd hh:mm:ss</translation>
    </message>
    <message>
        <source>every year</source>
        <translation>執行</translation>
    </message>
    <message>
        <source>Open Audio File...</source>
        <translation>開啟音訊檔...</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;All Files (*.*)</source>
        <translation>音訊檔 (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;所有檔案 (*.*)</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>播放一次</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 1 minute</source>
        <translation>重複播放直到回應，最長 1 分鐘</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 5 minutes</source>
        <translation>重複播放直到回應，最長 5 分鐘</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 10 minutes</source>
        <translation>重複播放直到回應，最長 10 分鐘</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 15 minutes</source>
        <translation>重複播放直到回應，最長 15 分鐘</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 30 minutes</source>
        <translation>重複播放直到回應，最長 30 分鐘</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 60 minutes</source>
        <translation>重複播放直到回應，最長 60 分鐘</translation>
    </message>
    <message>
        <source>never</source>
        <translation>永不</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 分鐘</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 分鐘</translation>
    </message>
    <message>
        <source>1 h</source>
        <translation>1 小時</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 天</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandClient</name>
    <message>
        <source>the program running for &quot;%1&quot; gave no answer</source>
        <translation>為「%1」執行的程式沒有回應</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandLine</name>
    <message>
        <source>An alarm clock in the system tray. Its alarms are kept in dorvell.ini in the folder it is started from.
Started again for the same folder, it opens the list of the program already running instead of starting a second one.</source>
        <translation>位於系統匣中的鬧鐘。鬧鐘儲存在啟動它的資料夾中的 dorvell.ini 裡。
在同一個資料夾再次啟動時，它會開啟已在執行的程式的清單，而不會再啟動第二個。</translation>
    </message>
    <message>
        <source>Open the alarm list at once, not only the tray icon.</source>
        <translation>立即開啟鬧鐘清單，而不只顯示系統匣圖示。</translation>
    </message>
    <message>
        <source>text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>add: the alarm&apos;s name.</source>
        <translation>add：鬧鐘的名稱。</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>add: once, countdown, minutely, hourly, daily (the default), weekly, monthly or yearly.</source>
        <translation>add：once、countdown、minutely、hourly、daily（預設）、weekly、monthly 或 yearly。</translation>
    </message>
    <message>
        <source>time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>add: when it rings, in ISO 8601: 07:30, 07:30:15, 2027-01-05T07:30 or with an offset, 2027-01-05T07:30+01:00.</source>
        <translation>add：響鈴時間，採用 ISO 8601：07:30, 07:30:15, 2027-01-05T07:30，或加上時差：2027-01-05T07:30+01:00。</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>時間長度</translation>
    </message>
    <message>
        <source>add: a countdown that rings after this long: 90s, 25m, 1h30m.</source>
        <translation>add：經過這麼久後響鈴的倒數計時：90s, 25m, 1h30m。</translation>
    </message>
    <message>
        <source>days</source>
        <translation>日子</translation>
    </message>
    <message>
        <source>add: the days of a weekly alarm: mon,tue,wed,thu,fri,sat,sun.</source>
        <translation>add：每週鬧鐘的日子：mon,tue,wed,thu,fri,sat,sun。</translation>
    </message>
    <message>
        <source>add: the message of its ring window.</source>
        <translation>add：其響鈴視窗中的訊息。</translation>
    </message>
    <message>
        <source>file</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>add: the sound file it plays.</source>
        <translation>add：它播放的音效檔。</translation>
    </message>
    <message>
        <source>command line</source>
        <translation>命令列</translation>
    </message>
    <message>
        <source>add: the command line it runs.</source>
        <translation>add：它執行的命令列。</translation>
    </message>
    <message>
        <source>Try &apos;dorvell --help&apos;.</source>
        <translation>請試試「dorvell --help」。</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>不明的指令「%1」</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 不接受引數</translation>
    </message>
    <message>
        <source>%1 takes the id of an alarm</source>
        <translation>%1 接受一個鬧鐘的 ID</translation>
    </message>
    <message>
        <source>snooze takes the id of an alarm and a number of minutes</source>
        <translation>snooze 接受一個鬧鐘的 ID 和分鐘數</translation>
    </message>
    <message>
        <source>Commands for scripts, carried out by the program running for the settings file, or on the file when none runs:
  add [--name ...] (--time TIME | --in DURATION)  prints the new alarm&apos;s id
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (a ringing alarm)
Exit status: 0 done, 1 failed, 2 usage error, 3 no such alarm.</source>
        <translation>供指令稿使用的指令，由為該設定檔執行的程式執行；沒有程式執行時直接作用於該檔案：
  add [--name ...] (--time TIME | --in DURATION)  輸出新鬧鐘的 ID
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (正在響的鬧鐘)
結束狀態：0 完成，1 失敗，2 用法錯誤，3 沒有該鬧鐘。</translation>
    </message>
    <message>
        <source>Keep the alarms in this file instead of dorvell.ini in the working folder.</source>
        <translation>將鬧鐘保存在此檔案中，而不是工作資料夾中的 dorvell.ini。</translation>
    </message>
    <message>
        <source>list, show, next: answer in JSON (see the manual page).</source>
        <translation>list、show、next：以 JSON 回答（請參閱手冊頁）。</translation>
    </message>
    <message>
        <source>add: the alarm starts switched off.</source>
        <translation>add：鬧鐘以關閉狀態開始。</translation>
    </message>
    <message>
        <source>A command for the alarms (see above); none starts the alarm clock.</source>
        <translation>針對鬧鐘的指令（見上文）；沒有指令時啟動鬧鐘程式。</translation>
    </message>
    <message>
        <source>--settings needs the name of a file</source>
        <translation>--settings 需要一個檔案名稱</translation>
    </message>
    <message>
        <source>--%1 is an option of a command such as add or list</source>
        <translation>--%1 是 add 或 list 等指令的選項</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>add: repeat the sound until the ring is answered, for at most 1, 5, 10, 15, 30 or 60 minutes; 0 (the default) plays it once.</source>
        <translation>add：重複聲音直到響鈴得到回應，最多 1、5、10、15、30 或 60 分鐘；0（預設）只播放一次。</translation>
    </message>
    <message>
        <source>add: do not ring when more than 5, 30, 60 or 1440 minutes late; 0 (the default) rings however late.</source>
        <translation>add：延遲超過 5、30、60 或 1440 分鐘時不響鈴；0（預設）無論多晚都響鈴。</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandProtocol</name>
    <message>
        <source>the request is not a command of the right shape</source>
        <translation>請求不是格式正確的指令</translation>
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
        <translation>顯示鬧鐘(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>結束(&amp;Q)</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>錯過：%1</translation>
    </message>
</context>
<context>
    <name>dorvell::MainWidget</name>
    <message>
        <source>On</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Next Run</source>
        <translation>下次響鈴</translation>
    </message>
    <message>
        <source>No alarms yet. Press %1 or the + key to set your first alarm.</source>
        <translation>還沒有鬧鐘。請按 %1 或 + 鍵設定第一個鬧鐘。</translation>
    </message>
    <message>
        <source>&lt;running&gt;</source>
        <translation>&lt;響鈴中&gt;</translation>
    </message>
    <message>
        <source>&lt;never&gt;</source>
        <translation>&lt;永不&gt;</translation>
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
        <translation>鬧鐘未儲存</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Changes made since the last successful save are lost when the program ends.</source>
        <translation>無法將鬧鐘寫入「%1」。自上次成功儲存以來所做的變更，將在程式結束時遺失。</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Your changes are kept and will be saved the next time this list is closed.</source>
        <translation>無法將鬧鐘寫入「%1」。您的變更已保留，將在下次關閉此清單時儲存。</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>錯過：%1</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>這部電腦在睡眠時不會為鬧鐘喚醒</translation>
    </message>
</context>
<context>
    <name>dorvell::OutputCheck</name>
    <message>
        <source>The sound output is muted</source>
        <translation>音訊輸出已靜音</translation>
    </message>
    <message>
        <source>The sound output is at %1 % volume</source>
        <translation>音訊輸出音量為 %1%</translation>
    </message>
    <message>
        <source>There is no sound output</source>
        <translation>沒有音訊輸出</translation>
    </message>
</context>
<context>
    <name>dorvell::RingNotification</name>
    <message>
        <source>Show the alarm</source>
        <translation>顯示鬧鐘</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>dorvell::RingWidget</name>
    <message>
        <source>Snooze 10 minutes...</source>
        <translation>貪睡 10 分鐘...</translation>
    </message>
    <message>
        <source>Snooze 15 minutes...</source>
        <translation>貪睡 15 分鐘...</translation>
    </message>
    <message>
        <source>Snooze 30 minutes...</source>
        <translation>貪睡 30 分鐘...</translation>
    </message>
    <message>
        <source>Snooze 60 minutes...</source>
        <translation>貪睡 60 分鐘...</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>更多...</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; could not be played: %2</source>
        <translation>無法播放音效檔「%1」：%2</translation>
    </message>
    <message>
        <source>Not answered since %1</source>
        <translation>自 %1 起未回應</translation>
    </message>
    <message>
        <source>Due at %1 — %2 late</source>
        <translation>原定 %1 — 已延遲 %2</translation>
    </message>
</context>
<context>
    <name>dorvell::SettingsFile</name>
    <message>
        <source>%1 more</source>
        <translation>另外 %1 個</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read and were left out; the original file is kept as &quot;%3&quot;</source>
        <translation>無法讀取「%2」中 %1 的值，已將其略去；原始檔案保存為「%3」</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); the settings are read without them, and changes are saved to the file once it can be rewritten</source>
        <translation>無法讀取「%2」中 %1 的值，也無法在去掉它們後重寫該檔案（%3）；設定在不含這些值的情況下讀取，檔案一旦可以重寫，變更就會儲存到檔案中</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and neither the file nor a copy could be written without them (%3; %4); the program starts without its settings</source>
        <translation>無法讀取「%2」中 %1 的值，去掉它們後既無法寫入該檔案，也無法寫入副本（%3；%4）；程式將在沒有設定的情況下啟動</translation>
    </message>
    <message>
        <source>no copy could be made: %1</source>
        <translation>無法建立副本：%1</translation>
    </message>
    <message>
        <source>no free name for a copy</source>
        <translation>沒有可用於副本的名稱</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>另一個程式持有它的鎖定</translation>
    </message>
    <message>
        <source>no lock file could be made beside it</source>
        <translation>無法在它旁邊建立鎖定檔</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); it is read again once it can be</source>
        <translation>無法讀取「%2」中 %1 的值，也無法在去掉它們後重寫該檔案（%3）；一旦可以，就會重新讀取</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>具名管道</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>通訊端</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>something else</source>
        <translation>其他東西</translation>
    </message>
    <message>
        <source>the settings file &quot;%1&quot; is %2, not a regular file</source>
        <translation>設定檔「%1」是%2，不是一般檔案</translation>
    </message>
    <message>
        <source>%1: it is not read again, and the alarms are not saved until it is a file again</source>
        <translation>%1：不會再讀取，在它重新成為檔案之前不會儲存鬧鐘</translation>
    </message>
</context>
<context>
    <name>dorvell::SingleInstance</name>
    <message>
        <source>the folder of &quot;%1&quot; cannot be resolved</source>
        <translation>無法確定「%1」所在的資料夾</translation>
    </message>
    <message>
        <source>the lock file &quot;%1&quot; cannot be made</source>
        <translation>無法建立鎖定檔「%1」</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; does not answer (lock file &quot;%2&quot;)</source>
        <translation>為「%1」執行的程式沒有回應（鎖定檔「%2」）</translation>
    </message>
    <message>
        <source>the runtime folder &quot;%1&quot; is missing or not writable</source>
        <translation>執行階段資料夾「%1」不存在或無法寫入</translation>
    </message>
    <message>
        <source>cannot listen on &quot;%1&quot;: %2</source>
        <translation>無法在「%1」上監聽：%2</translation>
    </message>
    <message>
        <source>dorvell: already running for &quot;%1&quot;; its alarm list is shown.</source>
        <translation>dorvell：已在為「%1」執行；已顯示它的鬧鐘清單。</translation>
    </message>
    <message>
        <source>cannot guard against a second program on this settings file: %1</source>
        <translation>無法防止第二個程式使用此設定檔：%1</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; did not answer the command</source>
        <translation>為「%1」執行的程式沒有回應該指令</translation>
    </message>
</context>
<context>
    <name>dorvell::Sound</name>
    <message>
        <source>the sound system gave no reason</source>
        <translation>音效系統未提供原因</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>檔案不存在</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>這是資料夾，不是檔案</translation>
    </message>
    <message>
        <source>it is a named pipe, a device or a socket, not a regular file</source>
        <translation>這是具名管道、裝置或通訊端，不是一般檔案</translation>
    </message>
    <message>
        <source>there is no audio output (no sound server and no sound card)</source>
        <translation>沒有音訊輸出（沒有音效伺服器，也沒有音效卡）</translation>
    </message>
</context>
<context>
    <name>dorvell::TrayToolTip</name>
    <message numerus="yes">
        <source>%n d</source>
        <comment>days</comment>
        <translation>
            <numerusform>%n 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <comment>hours</comment>
        <translation>
            <numerusform>%n 小時</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <comment>minutes</comment>
        <translation>
            <numerusform>%n 分鐘</numerusform>
        </translation>
    </message>
    <message>
        <source>Next: %1 — %2 %3, in %4</source>
        <translation>下一個：%1 — %2 %3，%4後</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>未設定鬧鐘</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>這部電腦在睡眠時不會為鬧鐘喚醒</translation>
    </message>
</context>
</TS>
