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
