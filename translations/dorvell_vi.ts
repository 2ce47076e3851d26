<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>Alarm</name>
    <message>
        <source>Countdown</source>
        <translation>Đếm ngược</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Một lần</translation>
    </message>
    <message>
        <source>Minutely</source>
        <translation>Hằng phút</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Hằng giờ</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Hằng ngày</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Hằng tuần</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Hằng tháng</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Hằng năm</translation>
    </message>
    <message>
        <source>%1 on %2 at %3</source>
        <translation>%1: %2 lúc %3</translation>
    </message>
    <message>
        <source>dd.MM.yy</source>
        <translation>dd/MM/yy</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_ONCE</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>%1 at %2 seconds</source>
        <translation>%1 vào giây %2</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_HOURLY</comment>
        <translation>%1 vào phút %2</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_DAYLY</comment>
        <translation>%1 lúc %2</translation>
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
        <translation>%1 vào ngày %2 lúc %3</translation>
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
        <translation>dd/MM</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_ANNUALLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>&lt;never&gt;</source>
        <translation>&lt;không bao giờ&gt;</translation>
    </message>
</context>
<context>
    <name>AlarmParamsDialog</name>
    <message>
        <source>Alarm...</source>
        <translation>Báo thức...</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Loại:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Tên:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Hậu tố</translation>
    </message>
    <message>
        <source>on the following days:</source>
        <translation>vào các ngày sau:</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>T2</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>T3</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>T4</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>T5</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>T6</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>T7</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>CN</translation>
    </message>
    <message>
        <source>Play sound:</source>
        <translation>Phát âm thanh:</translation>
    </message>
    <message>
        <source>Choose sound file</source>
        <translation>Chọn tệp âm thanh</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Preview sound</source>
        <translation>Nghe thử âm thanh</translation>
    </message>
    <message>
        <source>Clear sound file</source>
        <translation>Bỏ tệp âm thanh</translation>
    </message>
    <message>
        <source>Repeat the sound</source>
        <translation>Lặp lại âm thanh</translation>
    </message>
    <message>
        <source>Run command:</source>
        <translation>Chạy lệnh:</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Tiền tố</translation>
    </message>
    <message>
        <source>Show message:</source>
        <translation>Hiện lời nhắn:</translation>
    </message>
    <message>
        <source>If more than … late, don&apos;t ring:</source>
        <translation>Nếu trễ quá …, không reo:</translation>
    </message>
</context>
<context>
    <name>DayNames</name>
    <message>
        <source>Mon</source>
        <translation>T2</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>T3</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>T4</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>T5</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>T6</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>T7</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>CN</translation>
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
        <translation>Các báo thức</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Thêm...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Sửa</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Xóa</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Đó&amp;ng</translation>
    </message>
</context>
<context>
    <name>MissedAlarms</name>
    <message>
        <source>Missed while Dorvell was not running</source>
        <translation>Bị lỡ khi Dorvell không chạy</translation>
    </message>
    <message numerus="yes">
        <source>%1, more than %n times, last %2</source>
        <translation>
            <numerusform>%1, hơn %n lần, lần cuối %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n times, last %2</source>
        <translation>
            <numerusform>%1, %n lần, lần cuối %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, snoozed until %2</source>
        <translation>%1, báo lại lúc %2</translation>
    </message>
    <message>
        <source>%1, due %2</source>
        <translation>%1, hẹn lúc %2</translation>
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
        <translation>Lời nhắn</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Đó&amp;ng</translation>
    </message>
    <message>
        <source>&amp;Snooze 5 mins...</source>
        <translation>&amp;Báo lại sau 5 phút...</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;Khác...</translation>
    </message>
</context>
<context>
    <name>SnoozeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Báo lại</translation>
    </message>
    <message>
        <source>Snooze time:</source>
        <translation>Báo lại sau:</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmBus</name>
    <message>
        <source>the alarms could not be offered on the session bus</source>
        <translation>không thể cung cấp các báo thức trên bus phiên</translation>
    </message>
    <message>
        <source>the bus name %1 is taken</source>
        <translation>tên bus %1 đã bị dùng</translation>
    </message>
    <message>
        <source>the bus name %1 is taken by another program; this one is reached as %2</source>
        <translation>tên bus %1 đã bị chương trình khác dùng; chương trình này được truy cập dưới tên %2</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmCommands</name>
    <message>
        <source>the alarms could not be written to the settings file</source>
        <translation>không thể ghi các báo thức vào tệp thiết lập</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>lệnh không rõ “%1”</translation>
    </message>
    <message>
        <source>%1 needs the id of an alarm</source>
        <translation>%1 cần ID của một báo thức</translation>
    </message>
    <message>
        <source>%1 takes no id</source>
        <translation>%1 không nhận ID</translation>
    </message>
    <message>
        <source>snooze needs a number of minutes from 1 to %1</source>
        <translation>snooze cần số phút từ 1 đến %1</translation>
    </message>
    <message>
        <source>%1 takes no alarm fields</source>
        <translation>%1 không nhận trường báo thức nào</translation>
    </message>
    <message>
        <source>No alarm will ring.</source>
        <translation>Sẽ không có báo thức nào reo.</translation>
    </message>
    <message>
        <source>no alarm has the id &quot;%1&quot;</source>
        <translation>không có báo thức nào có ID “%1”</translation>
    </message>
    <message>
        <source>the alarm &quot;%1&quot; is not ringing</source>
        <translation>báo thức “%1” không đang reo</translation>
    </message>
    <message>
        <source>snooze needs a number of seconds from 1 to %1</source>
        <translation>snooze cần số giây từ 1 đến %1</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFields</name>
    <message>
        <source>%1 must be text</source>
        <translation>%1 phải là văn bản</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 dài hơn %2 ký tự</translation>
    </message>
    <message>
        <source>weekdays must be text such as &quot;mon,wed,fri&quot;</source>
        <translation>weekdays phải là văn bản như “mon,wed,fri”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a weekday (mon, tue, wed, thu, fri, sat, sun)</source>
        <translation>“%1” không phải là ngày trong tuần (mon, tue, wed, thu, fri, sat, sun)</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>trường không rõ “%1”</translation>
    </message>
    <message>
        <source>enabled must be true or false</source>
        <translation>enabled phải là true hoặc false</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot; (once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</source>
        <translation>loại không rõ “%1” (once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</translation>
    </message>
    <message>
        <source>a countdown takes --in and no --time</source>
        <translation>đếm ngược nhận --in chứ không nhận --time</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a duration such as 90s, 25m or 1h30m, longer than none and at most 9999h</source>
        <translation>“%1” không phải là khoảng thời gian như 90s, 25m hoặc 1h30m, lớn hơn không và tối đa 9999h</translation>
    </message>
    <message>
        <source>--in is for a countdown only</source>
        <translation>--in chỉ dành cho đếm ngược</translation>
    </message>
    <message>
        <source>a %1 alarm needs --time</source>
        <translation>báo thức loại %1 cần --time</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time such as 07:30 or 2027-01-05T07:30</source>
        <translation>“%1” không phải là thời điểm như 07:30 hoặc 2027-01-05T07:30</translation>
    </message>
    <message>
        <source>%1 does not exist on this computer&apos;s clock: the clocks skip it</source>
        <translation>%1 không có trên đồng hồ của máy tính này: đồng hồ nhảy qua thời điểm đó</translation>
    </message>
    <message>
        <source>%1 has passed</source>
        <translation>%1 đã qua</translation>
    </message>
    <message>
        <source>weekdays are for a weekly alarm only</source>
        <translation>các ngày trong tuần chỉ dành cho báo thức hằng tuần</translation>
    </message>
    <message>
        <source>a weekly alarm needs --weekdays, such as mon,wed,fri</source>
        <translation>báo thức hằng tuần cần --weekdays, ví dụ mon,wed,fri</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is a folder</source>
        <translation>âm thanh “%1” là một thư mục</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is not a file</source>
        <translation>âm thanh “%1” không phải là tệp</translation>
    </message>
    <message>
        <source>%1 must be one of %2 minutes</source>
        <translation>%1 phải là một trong %2 phút</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFormat</name>
    <message>
        <source>ringing</source>
        <translation>đang reo</translation>
    </message>
    <message>
        <source>never</source>
        <translation>không bao giờ</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>có</translation>
    </message>
    <message>
        <source>no</source>
        <translation>không</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>BẬT</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>LOẠI</translation>
    </message>
    <message>
        <source>NEXT RUN</source>
        <translation>LẦN BÁO TIẾP THEO</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>TÊN</translation>
    </message>
    <message>
        <source>id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>name</source>
        <translation>tên</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>loại</translation>
    </message>
    <message>
        <source>time</source>
        <translation>thời gian</translation>
    </message>
    <message>
        <source>weekdays</source>
        <translation>các ngày trong tuần</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>bật</translation>
    </message>
    <message>
        <source>next run</source>
        <translation>lần báo tiếp theo</translation>
    </message>
    <message>
        <source>message</source>
        <translation>lời nhắn</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>âm thanh</translation>
    </message>
    <message>
        <source>command</source>
        <translation>lệnh</translation>
    </message>
    <message>
        <source>repeat sound minutes</source>
        <translation>số phút lặp lại âm thanh</translation>
    </message>
    <message>
        <source>late limit minutes</source>
        <translation>số phút giới hạn trễ</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmParamsDialog</name>
    <message>
        <source>Run after</source>
        <translation>Báo sau</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_COUNTDOWN</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>Run once at</source>
        <translation>Báo một lần vào</translation>
    </message>
    <message>
        <source>dd.MM.yyyy hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MINUTELY</comment>
        <translation>Báo vào giây</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>seconds every minute</source>
        <translation>của mỗi phút</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_HOURLY</comment>
        <translation>Báo vào</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>every hour</source>
        <translation>mỗi giờ</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_DAYLY</comment>
        <translation>Báo lúc</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_DAYLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>mỗi ngày</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>Báo lúc</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>mỗi tuần</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MONTHLY</comment>
        <translation>Báo vào ngày</translation>
    </message>
    <message>
        <source>dd hh:mm:ss</source>
        <translation>dd hh:mm:ss</translation>
    </message>
    <message>
        <source>every month</source>
        <translation>mỗi tháng</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_ANNUALLY</comment>
        <translation>Báo vào</translation>
    </message>
    <message>
        <source>dd.MM hh:mm:ss</source>
        <translation>dd/MM hh:mm:ss</translation>
    </message>
    <message>
        <source>every year</source>
        <translation>mỗi năm</translation>
    </message>
    <message>
        <source>Open Audio File...</source>
        <translation>Mở tệp âm thanh...</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;All Files (*.*)</source>
        <translation>Tệp âm thanh (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;Mọi tệp (*.*)</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Phát một lần</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 1 minute</source>
        <translation>Lặp lại đến khi được trả lời, tối đa 1 phút</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 5 minutes</source>
        <translation>Lặp lại đến khi được trả lời, tối đa 5 phút</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 10 minutes</source>
        <translation>Lặp lại đến khi được trả lời, tối đa 10 phút</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 15 minutes</source>
        <translation>Lặp lại đến khi được trả lời, tối đa 15 phút</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 30 minutes</source>
        <translation>Lặp lại đến khi được trả lời, tối đa 30 phút</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 60 minutes</source>
        <translation>Lặp lại đến khi được trả lời, tối đa 60 phút</translation>
    </message>
    <message>
        <source>never</source>
        <translation>không bao giờ</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 phút</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 phút</translation>
    </message>
    <message>
        <source>1 h</source>
        <translation>1 giờ</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 ngày</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandClient</name>
    <message>
        <source>the program running for &quot;%1&quot; gave no answer</source>
        <translation>chương trình đang chạy cho “%1” không trả lời</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandLine</name>
    <message>
        <source>An alarm clock in the system tray. Its alarms are kept in dorvell.ini in the folder it is started from.
Started again for the same folder, it opens the list of the program already running instead of starting a second one.</source>
        <translation>Đồng hồ báo thức ở khay hệ thống. Các báo thức được lưu trong dorvell.ini ở thư mục nơi chương trình được khởi chạy.
Khi được khởi chạy lại cho cùng thư mục đó, chương trình mở danh sách của chương trình đang chạy thay vì khởi chạy chương trình thứ hai.</translation>
    </message>
    <message>
        <source>Open the alarm list at once, not only the tray icon.</source>
        <translation>Mở ngay danh sách báo thức, không chỉ biểu tượng.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>văn bản</translation>
    </message>
    <message>
        <source>add: the alarm&apos;s name.</source>
        <translation>add: tên của báo thức.</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>loại</translation>
    </message>
    <message>
        <source>add: once, countdown, minutely, hourly, daily (the default), weekly, monthly or yearly.</source>
        <translation>add: once, countdown, minutely, hourly, daily (mặc định), weekly, monthly hoặc yearly.</translation>
    </message>
    <message>
        <source>time</source>
        <translation>thời gian</translation>
    </message>
    <message>
        <source>add: when it rings, in ISO 8601: 07:30, 07:30:15, 2027-01-05T07:30 or with an offset, 2027-01-05T07:30+01:00.</source>
        <translation>add: khi nào nó reo, theo ISO 8601: 07:30, 07:30:15, 2027-01-05T07:30 hoặc kèm độ lệch, 2027-01-05T07:30+01:00.</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>khoảng thời gian</translation>
    </message>
    <message>
        <source>add: a countdown that rings after this long: 90s, 25m, 1h30m.</source>
        <translation>add: một đếm ngược reo sau khoảng thời gian này: 90s, 25m, 1h30m.</translation>
    </message>
    <message>
        <source>days</source>
        <translation>ngày</translation>
    </message>
    <message>
        <source>add: the days of a weekly alarm: mon,tue,wed,thu,fri,sat,sun.</source>
        <translation>add: các ngày của báo thức hằng tuần: mon,tue,wed,thu,fri,sat,sun.</translation>
    </message>
    <message>
        <source>add: the message of its ring window.</source>
        <translation>add: lời nhắn trong cửa sổ báo thức của nó.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>tệp</translation>
    </message>
    <message>
        <source>add: the sound file it plays.</source>
        <translation>add: tệp âm thanh mà nó phát.</translation>
    </message>
    <message>
        <source>command line</source>
        <translation>dòng lệnh</translation>
    </message>
    <message>
        <source>add: the command line it runs.</source>
        <translation>add: dòng lệnh mà nó chạy.</translation>
    </message>
    <message>
        <source>Try &apos;dorvell --help&apos;.</source>
        <translation>Hãy thử “dorvell --help”.</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>lệnh không rõ “%1”</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 không nhận đối số</translation>
    </message>
    <message>
        <source>%1 takes the id of an alarm</source>
        <translation>%1 nhận ID của một báo thức</translation>
    </message>
    <message>
        <source>snooze takes the id of an alarm and a number of minutes</source>
        <translation>snooze nhận ID của một báo thức và số phút</translation>
    </message>
    <message>
        <source>Commands for scripts, carried out by the program running for the settings file, or on the file when none runs:
  add [--name ...] (--time TIME | --in DURATION)  prints the new alarm&apos;s id
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (a ringing alarm)
Exit status: 0 done, 1 failed, 2 usage error, 3 no such alarm.</source>
        <translation>Các lệnh cho script, do chương trình đang chạy cho tệp thiết lập thực hiện, hoặc làm trực tiếp trên tệp khi không có chương trình nào chạy:
  add [--name ...] (--time TIME | --in DURATION)  in ra ID của báo thức mới
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (một báo thức đang reo)
Mã thoát: 0 xong, 1 thất bại, 2 dùng sai, 3 không có báo thức đó.</translation>
    </message>
    <message>
        <source>Keep the alarms in this file instead of dorvell.ini in the working folder.</source>
        <translation>Giữ các báo thức trong tệp này thay vì dorvell.ini trong thư mục làm việc.</translation>
    </message>
    <message>
        <source>list, show, next: answer in JSON (see the manual page).</source>
        <translation>list, show, next: trả lời bằng JSON (xem trang hướng dẫn).</translation>
    </message>
    <message>
        <source>add: the alarm starts switched off.</source>
        <translation>add: báo thức bắt đầu ở trạng thái tắt.</translation>
    </message>
    <message>
        <source>A command for the alarms (see above); none starts the alarm clock.</source>
        <translation>Một lệnh cho các báo thức (xem ở trên); không có lệnh thì đồng hồ báo thức khởi động.</translation>
    </message>
    <message>
        <source>--settings needs the name of a file</source>
        <translation>--settings cần tên của một tệp</translation>
    </message>
    <message>
        <source>--%1 is an option of a command such as add or list</source>
        <translation>--%1 là tùy chọn của một lệnh như add hoặc list</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>phút</translation>
    </message>
    <message>
        <source>add: repeat the sound until the ring is answered, for at most 1, 5, 10, 15, 30 or 60 minutes; 0 (the default) plays it once.</source>
        <translation>add: lặp lại âm thanh cho đến khi báo thức được trả lời, tối đa 1, 5, 10, 15, 30 hoặc 60 phút; 0 (mặc định) phát một lần.</translation>
    </message>
    <message>
        <source>add: do not ring when more than 5, 30, 60 or 1440 minutes late; 0 (the default) rings however late.</source>
        <translation>add: không reo khi trễ hơn 5, 30, 60 hoặc 1440 phút; 0 (mặc định) reo dù trễ bao lâu.</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandProtocol</name>
    <message>
        <source>the request is not a command of the right shape</source>
        <translation>yêu cầu không phải là một lệnh đúng dạng</translation>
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
        <translation>&amp;Hiện báo thức</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Thoát</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>Bị lỡ: %1</translation>
    </message>
</context>
<context>
    <name>dorvell::MainWidget</name>
    <message>
        <source>On</source>
        <translation>Bật</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Loại</translation>
    </message>
    <message>
        <source>Next Run</source>
        <translation>Lần báo tiếp theo</translation>
    </message>
    <message>
        <source>No alarms yet. Press %1 or the + key to set your first alarm.</source>
        <translation>Chưa có báo thức nào. Nhấn “%1” hoặc phím + để đặt báo thức đầu tiên.</translation>
    </message>
    <message>
        <source>&lt;running&gt;</source>
        <translation>&lt;đang reo&gt;</translation>
    </message>
    <message>
        <source>&lt;never&gt;</source>
        <translation>&lt;không bao giờ&gt;</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 lúc %2</translation>
    </message>
    <message>
        <source>dd.MM.yy</source>
        <translation>dd/MM/yy</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>Alarms not saved</source>
        <translation>Chưa lưu được báo thức</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Changes made since the last successful save are lost when the program ends.</source>
        <translation>Không thể ghi báo thức vào “%1”. Những thay đổi kể từ lần lưu thành công gần nhất sẽ bị mất khi chương trình kết thúc.</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Your changes are kept and will be saved the next time this list is closed.</source>
        <translation>Không thể ghi báo thức vào “%1”. Các thay đổi của bạn vẫn được giữ và sẽ được lưu vào lần tới danh sách này được đóng.</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>Bị lỡ: %1</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>Máy tính này sẽ không thức dậy để báo thức khi đang ngủ</translation>
    </message>
</context>
<context>
    <name>dorvell::OutputCheck</name>
    <message>
        <source>The sound output is muted</source>
        <translation>Đầu ra âm thanh đang bị tắt tiếng</translation>
    </message>
    <message>
        <source>The sound output is at %1 % volume</source>
        <translation>Âm lượng đầu ra âm thanh là %1%</translation>
    </message>
    <message>
        <source>There is no sound output</source>
        <translation>Không có đầu ra âm thanh</translation>
    </message>
</context>
<context>
    <name>dorvell::RingNotification</name>
    <message>
        <source>Show the alarm</source>
        <translation>Hiện báo thức</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>dorvell::RingWidget</name>
    <message>
        <source>Snooze 10 minutes...</source>
        <translation>Báo lại sau 10 phút...</translation>
    </message>
    <message>
        <source>Snooze 15 minutes...</source>
        <translation>Báo lại sau 15 phút...</translation>
    </message>
    <message>
        <source>Snooze 30 minutes...</source>
        <translation>Báo lại sau 30 phút...</translation>
    </message>
    <message>
        <source>Snooze 60 minutes...</source>
        <translation>Báo lại sau 60 phút...</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Khác...</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; could not be played: %2</source>
        <translation>Không thể phát tệp âm thanh “%1”: %2</translation>
    </message>
    <message>
        <source>Not answered since %1</source>
        <translation>Chưa được trả lời từ %1</translation>
    </message>
    <message>
        <source>Due at %1 — %2 late</source>
        <translation>Hẹn lúc %1 — trễ %2</translation>
    </message>
</context>
<context>
    <name>dorvell::SettingsFile</name>
    <message>
        <source>%1 more</source>
        <translation>%1 mục khác</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read and were left out; the original file is kept as &quot;%3&quot;</source>
        <translation>không đọc được giá trị của %1 trong “%2” nên đã bỏ qua chúng; tệp gốc được giữ lại với tên “%3”</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); the settings are read without them, and changes are saved to the file once it can be rewritten</source>
        <translation>không đọc được giá trị của %1 trong “%2”, và không thể ghi lại tệp mà không có chúng (%3); thiết lập được đọc mà không có chúng, và các thay đổi sẽ được lưu vào tệp ngay khi có thể ghi lại tệp</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and neither the file nor a copy could be written without them (%3; %4); the program starts without its settings</source>
        <translation>không đọc được giá trị của %1 trong “%2”, và không thể ghi tệp hay một bản sao mà không có chúng (%3; %4); chương trình khởi động mà không có thiết lập của nó</translation>
    </message>
    <message>
        <source>no copy could be made: %1</source>
        <translation>không thể tạo bản sao: %1</translation>
    </message>
    <message>
        <source>no free name for a copy</source>
        <translation>không còn tên trống cho bản sao</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>một chương trình khác đang giữ khóa của tệp</translation>
    </message>
    <message>
        <source>no lock file could be made beside it</source>
        <translation>không thể tạo tệp khóa bên cạnh tệp</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); it is read again once it can be</source>
        <translation>không đọc được giá trị của %1 trong “%2”, và không thể ghi lại tệp mà không có chúng (%3); tệp sẽ được đọc lại ngay khi có thể</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>một ống có tên</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>một thư mục</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>một socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>một thiết bị</translation>
    </message>
    <message>
        <source>something else</source>
        <translation>thứ khác</translation>
    </message>
    <message>
        <source>the settings file &quot;%1&quot; is %2, not a regular file</source>
        <translation>tệp cài đặt &quot;%1&quot; là %2, không phải tệp thường</translation>
    </message>
    <message>
        <source>%1: it is not read again, and the alarms are not saved until it is a file again</source>
        <translation>%1: không được đọc lại, và các báo thức không được lưu cho đến khi nó lại là một tệp</translation>
    </message>
</context>
<context>
    <name>dorvell::SingleInstance</name>
    <message>
        <source>the folder of &quot;%1&quot; cannot be resolved</source>
        <translation>không xác định được thư mục của “%1”</translation>
    </message>
    <message>
        <source>the lock file &quot;%1&quot; cannot be made</source>
        <translation>không thể tạo tệp khóa “%1”</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; does not answer (lock file &quot;%2&quot;)</source>
        <translation>chương trình đang chạy cho “%1” không phản hồi (tệp khóa “%2”)</translation>
    </message>
    <message>
        <source>the runtime folder &quot;%1&quot; is missing or not writable</source>
        <translation>thư mục thời gian chạy “%1” không tồn tại hoặc không ghi được</translation>
    </message>
    <message>
        <source>cannot listen on &quot;%1&quot;: %2</source>
        <translation>không thể lắng nghe trên “%1”: %2</translation>
    </message>
    <message>
        <source>dorvell: already running for &quot;%1&quot;; its alarm list is shown.</source>
        <translation>dorvell: đã chạy cho “%1”; danh sách báo thức của nó được hiển thị.</translation>
    </message>
    <message>
        <source>cannot guard against a second program on this settings file: %1</source>
        <translation>không thể ngăn chương trình thứ hai dùng tệp thiết lập này: %1</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; did not answer the command</source>
        <translation>chương trình đang chạy cho “%1” không trả lời lệnh</translation>
    </message>
</context>
<context>
    <name>dorvell::Sound</name>
    <message>
        <source>the sound system gave no reason</source>
        <translation>hệ thống âm thanh không cho biết lý do</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>tệp không tồn tại</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>đây là thư mục, không phải tệp</translation>
    </message>
    <message>
        <source>it is a named pipe, a device or a socket, not a regular file</source>
        <translation>đây là ống có tên, thiết bị hoặc socket, không phải tệp thông thường</translation>
    </message>
    <message>
        <source>there is no audio output (no sound server and no sound card)</source>
        <translation>không có đầu ra âm thanh (không có máy chủ âm thanh và không có card âm thanh)</translation>
    </message>
</context>
<context>
    <name>dorvell::TrayToolTip</name>
    <message numerus="yes">
        <source>%n d</source>
        <comment>days</comment>
        <translation>
            <numerusform>%n ngày</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <comment>hours</comment>
        <translation>
            <numerusform>%n giờ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <comment>minutes</comment>
        <translation>
            <numerusform>%n phút</numerusform>
        </translation>
    </message>
    <message>
        <source>Next: %1 — %2 %3, in %4</source>
        <translation>Tiếp theo: %1 — %2 %3, sau %4</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>Chưa đặt báo thức nào</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>Máy tính này sẽ không thức dậy để báo thức khi đang ngủ</translation>
    </message>
</context>
</TS>
