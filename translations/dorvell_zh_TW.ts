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
