<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Alarm</name>
    <message>
        <source>Countdown</source>
        <translation>Geri sayım</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Bir kez</translation>
    </message>
    <message>
        <source>Minutely</source>
        <translation>Dakikalık</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Saatlik</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Günlük</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Haftalık</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Aylık</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Yıllık</translation>
    </message>
    <message>
        <source>%1 on %2 at %3</source>
        <translation>%1: %2, saat %3</translation>
    </message>
    <message>
        <source>dd.MM.yy</source>
        <translation>dd.MM.yy</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_ONCE</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>%1 at %2 seconds</source>
        <translation>%1: %2. saniyede</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_HOURLY</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_DAYLY</comment>
        <translation>%1, saat %2</translation>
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
        <translation>%1: ayın %2. günü, saat %3</translation>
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
        <translation>dd.MM</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_ANNUALLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>&lt;never&gt;</source>
        <translation>&lt;asla&gt;</translation>
    </message>
</context>
<context>
    <name>AlarmParamsDialog</name>
    <message>
        <source>Alarm...</source>
        <translation>Alarm...</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tür:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Sonek</translation>
    </message>
    <message>
        <source>on the following days:</source>
        <translation>şu günlerde:</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Pt</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Ça</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Pe</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Cu</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Ct</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Pz</translation>
    </message>
    <message>
        <source>Play sound:</source>
        <translation>Ses çal:</translation>
    </message>
    <message>
        <source>Choose sound file</source>
        <translation>Ses dosyası seç</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Preview sound</source>
        <translation>Sesi dinle</translation>
    </message>
    <message>
        <source>Clear sound file</source>
        <translation>Ses dosyasını kaldır</translation>
    </message>
    <message>
        <source>Repeat the sound</source>
        <translation>Sesi tekrarla</translation>
    </message>
    <message>
        <source>Run command:</source>
        <translation>Komut çalıştır:</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Önek</translation>
    </message>
    <message>
        <source>Show message:</source>
        <translation>İleti göster:</translation>
    </message>
    <message>
        <source>If more than … late, don&apos;t ring:</source>
        <translation>Gecikme … üzerindeyse çalma:</translation>
    </message>
</context>
<context>
    <name>DayNames</name>
    <message>
        <source>Mon</source>
        <translation>Pzt</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Sal</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Çar</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Per</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Cum</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Cmt</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Paz</translation>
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
        <translation>Alarmlar</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Ekle...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Düzenle</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Sil</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
</context>
<context>
    <name>MissedAlarms</name>
    <message>
        <source>Missed while Dorvell was not running</source>
        <translation>Dorvell çalışmıyorken kaçırılanlar</translation>
    </message>
    <message numerus="yes">
        <source>%1, more than %n times, last %2</source>
        <translation>
            <numerusform>%1, %n kereden fazla, son: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n times, last %2</source>
        <translation>
            <numerusform>%1, %n kez, son: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, snoozed until %2</source>
        <translation>%1, ertelendi: %2</translation>
    </message>
    <message>
        <source>%1, due %2</source>
        <translation>%1, zamanı: %2</translation>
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
        <translation>İleti</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>&amp;Snooze 5 mins...</source>
        <translation>5 dakika &amp;ertele...</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;Daha fazla...</translation>
    </message>
</context>
<context>
    <name>SnoozeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim kutusu</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Ertele</translation>
    </message>
    <message>
        <source>Snooze time:</source>
        <translation>Erteleme süresi:</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmBus</name>
    <message>
        <source>the alarms could not be offered on the session bus</source>
        <translation>alarmlar oturum veri yolunda sunulamadı</translation>
    </message>
    <message>
        <source>the bus name %1 is taken</source>
        <translation>%1 veri yolu adı alınmış</translation>
    </message>
    <message>
        <source>the bus name %1 is taken by another program; this one is reached as %2</source>
        <translation>%1 veri yolu adını başka bir program almış; bu programa %2 olarak ulaşılır</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmCommands</name>
    <message>
        <source>the alarms could not be written to the settings file</source>
        <translation>alarmlar ayar dosyasına yazılamadı</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>bilinmeyen komut &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 needs the id of an alarm</source>
        <translation>%1 bir alarmın kimliğini ister</translation>
    </message>
    <message>
        <source>%1 takes no id</source>
        <translation>%1 kimlik almaz</translation>
    </message>
    <message>
        <source>snooze needs a number of minutes from 1 to %1</source>
        <translation>snooze 1 ile %1 arasında bir dakika sayısı ister</translation>
    </message>
    <message>
        <source>%1 takes no alarm fields</source>
        <translation>%1 alarm alanı almaz</translation>
    </message>
    <message>
        <source>No alarm will ring.</source>
        <translation>Hiçbir alarm çalmayacak.</translation>
    </message>
    <message>
        <source>no alarm has the id &quot;%1&quot;</source>
        <translation>&quot;%1&quot; kimlikli bir alarm yok</translation>
    </message>
    <message>
        <source>the alarm &quot;%1&quot; is not ringing</source>
        <translation>&quot;%1&quot; alarmı çalmıyor</translation>
    </message>
    <message>
        <source>snooze needs a number of seconds from 1 to %1</source>
        <translation>snooze, 1 ile %1 arasında bir saniye sayısı ister</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFields</name>
    <message>
        <source>%1 must be text</source>
        <translation>%1 metin olmalı</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1, %2 karakterden uzun</translation>
    </message>
    <message>
        <source>weekdays must be text such as &quot;mon,wed,fri&quot;</source>
        <translation>weekdays &quot;mon,wed,fri&quot; gibi bir metin olmalı</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a weekday (mon, tue, wed, thu, fri, sat, sun)</source>
        <translation>&quot;%1&quot; bir hafta günü değil (mon, tue, wed, thu, fri, sat, sun)</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>bilinmeyen alan &quot;%1&quot;</translation>
    </message>
    <message>
        <source>enabled must be true or false</source>
        <translation>enabled true ya da false olmalı</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot; (once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</source>
        <translation>bilinmeyen tür &quot;%1&quot; (once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</translation>
    </message>
    <message>
        <source>a countdown takes --in and no --time</source>
        <translation>geri sayım --in alır, --time almaz</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a duration such as 90s, 25m or 1h30m, longer than none and at most 9999h</source>
        <translation>&quot;%1&quot; 90s, 25m ya da 1h30m gibi, sıfırdan uzun ve en çok 9999h olan bir süre değil</translation>
    </message>
    <message>
        <source>--in is for a countdown only</source>
        <translation>--in yalnızca geri sayım içindir</translation>
    </message>
    <message>
        <source>a %1 alarm needs --time</source>
        <translation>%1 türündeki bir alarm --time ister</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time such as 07:30 or 2027-01-05T07:30</source>
        <translation>&quot;%1&quot; 07:30 ya da 2027-01-05T07:30 gibi bir zaman değil</translation>
    </message>
    <message>
        <source>%1 does not exist on this computer&apos;s clock: the clocks skip it</source>
        <translation>%1 bu bilgisayarın saatinde yok: saat bu anı atlıyor</translation>
    </message>
    <message>
        <source>%1 has passed</source>
        <translation>%1 geçti</translation>
    </message>
    <message>
        <source>weekdays are for a weekly alarm only</source>
        <translation>hafta günleri yalnızca haftalık bir alarm içindir</translation>
    </message>
    <message>
        <source>a weekly alarm needs --weekdays, such as mon,wed,fri</source>
        <translation>haftalık bir alarm --weekdays ister, örneğin mon,wed,fri</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is a folder</source>
        <translation>&quot;%1&quot; sesi bir klasör</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is not a file</source>
        <translation>&quot;%1&quot; sesi bir dosya değil</translation>
    </message>
    <message>
        <source>%1 must be one of %2 minutes</source>
        <translation>%1, %2 dakikadan biri olmalıdır</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFormat</name>
    <message>
        <source>ringing</source>
        <translation>çalıyor</translation>
    </message>
    <message>
        <source>never</source>
        <translation>asla</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>evet</translation>
    </message>
    <message>
        <source>no</source>
        <translation>hayır</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>KİMLİK</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>AÇIK</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>TÜR</translation>
    </message>
    <message>
        <source>NEXT RUN</source>
        <translation>SONRAKİ ALARM</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>AD</translation>
    </message>
    <message>
        <source>id</source>
        <translation>kimlik</translation>
    </message>
    <message>
        <source>name</source>
        <translation>ad</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>tür</translation>
    </message>
    <message>
        <source>time</source>
        <translation>zaman</translation>
    </message>
    <message>
        <source>weekdays</source>
        <translation>hafta günleri</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>açık</translation>
    </message>
    <message>
        <source>next run</source>
        <translation>sonraki alarm</translation>
    </message>
    <message>
        <source>message</source>
        <translation>ileti</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>ses</translation>
    </message>
    <message>
        <source>command</source>
        <translation>komut</translation>
    </message>
    <message>
        <source>repeat sound minutes</source>
        <translation>ses tekrarı dakikası</translation>
    </message>
    <message>
        <source>late limit minutes</source>
        <translation>gecikme sınırı dakikası</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmParamsDialog</name>
    <message>
        <source>Run after</source>
        <translation>Şu süre sonra çalıştır:</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_COUNTDOWN</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>Run once at</source>
        <translation>Bir kez çalıştır:</translation>
    </message>
    <message>
        <source>dd.MM.yyyy hh:mm:ss</source>
        <translation>dd.MM.yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MINUTELY</comment>
        <translation>Her dakikanın</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>seconds every minute</source>
        <translation>saniyesinde</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_HOURLY</comment>
        <translation>Her saat başından</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>every hour</source>
        <translation>sonra</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_DAYLY</comment>
        <translation>Saat</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_DAYLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>her gün</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>Saat</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>her hafta</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MONTHLY</comment>
        <translation>Ayın günü ve saati:</translation>
    </message>
    <message>
        <source>dd hh:mm:ss</source>
        <translation>dd. hh:mm:ss</translation>
    </message>
    <message>
        <source>every month</source>
        <translation>her ay</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_ANNUALLY</comment>
        <translation>Gün, ay ve saat:</translation>
    </message>
    <message>
        <source>dd.MM hh:mm:ss</source>
        <translation>dd.MM hh:mm:ss</translation>
    </message>
    <message>
        <source>every year</source>
        <translation>her yıl</translation>
    </message>
    <message>
        <source>Open Audio File...</source>
        <translation>Ses Dosyası Aç...</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;All Files (*.*)</source>
        <translation>Ses Dosyaları (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;Tüm Dosyalar (*.*)</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Bir kez çal</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 1 minute</source>
        <translation>Yanıt gelene kadar tekrarla, en çok 1 dakika</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 5 minutes</source>
        <translation>Yanıt gelene kadar tekrarla, en çok 5 dakika</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 10 minutes</source>
        <translation>Yanıt gelene kadar tekrarla, en çok 10 dakika</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 15 minutes</source>
        <translation>Yanıt gelene kadar tekrarla, en çok 15 dakika</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 30 minutes</source>
        <translation>Yanıt gelene kadar tekrarla, en çok 30 dakika</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 60 minutes</source>
        <translation>Yanıt gelene kadar tekrarla, en çok 60 dakika</translation>
    </message>
    <message>
        <source>never</source>
        <translation>asla</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 dk</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 dk</translation>
    </message>
    <message>
        <source>1 h</source>
        <translation>1 sa</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 gün</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandClient</name>
    <message>
        <source>the program running for &quot;%1&quot; gave no answer</source>
        <translation>&quot;%1&quot; için çalışan program yanıt vermedi</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandLine</name>
    <message>
        <source>An alarm clock in the system tray. Its alarms are kept in dorvell.ini in the folder it is started from.
Started again for the same folder, it opens the list of the program already running instead of starting a second one.</source>
        <translation>Sistem tepsisinde bir çalar saat. Alarmları, başlatıldığı klasördeki dorvell.ini dosyasında tutulur.
Aynı klasör için yeniden başlatılınca ikinci bir program başlatmak yerine zaten çalışan programın listesini açar.</translation>
    </message>
    <message>
        <source>Open the alarm list at once, not only the tray icon.</source>
        <translation>Yalnızca tepsi simgesini değil, alarm listesini de hemen aç.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>metin</translation>
    </message>
    <message>
        <source>add: the alarm&apos;s name.</source>
        <translation>add: alarmın adı.</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>tür</translation>
    </message>
    <message>
        <source>add: once, countdown, minutely, hourly, daily (the default), weekly, monthly or yearly.</source>
        <translation>add: once, countdown, minutely, hourly, daily (varsayılan), weekly, monthly ya da yearly.</translation>
    </message>
    <message>
        <source>time</source>
        <translation>zaman</translation>
    </message>
    <message>
        <source>add: when it rings, in ISO 8601: 07:30, 07:30:15, 2027-01-05T07:30 or with an offset, 2027-01-05T07:30+01:00.</source>
        <translation>add: ne zaman çalacağı, ISO 8601 biçiminde: 07:30, 07:30:15, 2027-01-05T07:30 ya da bir farkla, 2027-01-05T07:30+01:00.</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>süre</translation>
    </message>
    <message>
        <source>add: a countdown that rings after this long: 90s, 25m, 1h30m.</source>
        <translation>add: bu kadar süre sonra çalan bir geri sayım: 90s, 25m, 1h30m.</translation>
    </message>
    <message>
        <source>days</source>
        <translation>günler</translation>
    </message>
    <message>
        <source>add: the days of a weekly alarm: mon,tue,wed,thu,fri,sat,sun.</source>
        <translation>add: haftalık bir alarmın günleri: mon,tue,wed,thu,fri,sat,sun.</translation>
    </message>
    <message>
        <source>add: the message of its ring window.</source>
        <translation>add: alarm penceresindeki ileti.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>dosya</translation>
    </message>
    <message>
        <source>add: the sound file it plays.</source>
        <translation>add: çaldığı ses dosyası.</translation>
    </message>
    <message>
        <source>command line</source>
        <translation>komut satırı</translation>
    </message>
    <message>
        <source>add: the command line it runs.</source>
        <translation>add: çalıştırdığı komut satırı.</translation>
    </message>
    <message>
        <source>Try &apos;dorvell --help&apos;.</source>
        <translation>&quot;dorvell --help&quot; komutunu deneyin.</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>bilinmeyen komut &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 argüman almaz</translation>
    </message>
    <message>
        <source>%1 takes the id of an alarm</source>
        <translation>%1 bir alarmın kimliğini alır</translation>
    </message>
    <message>
        <source>snooze takes the id of an alarm and a number of minutes</source>
        <translation>snooze bir alarmın kimliğini ve bir dakika sayısını alır</translation>
    </message>
    <message>
        <source>Commands for scripts, carried out by the program running for the settings file, or on the file when none runs:
  add [--name ...] (--time TIME | --in DURATION)  prints the new alarm&apos;s id
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (a ringing alarm)
Exit status: 0 done, 1 failed, 2 usage error, 3 no such alarm.</source>
        <translation>Betikler için komutlar; ayar dosyası için çalışan program yürütür, hiçbiri çalışmıyorsa doğrudan dosya üzerinde çalışır:
  add [--name ...] (--time TIME | --in DURATION)  yeni alarmın kimliğini yazdırır
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (çalan bir alarm)
Çıkış durumu: 0 tamam, 1 başarısız, 2 kullanım hatası, 3 böyle bir alarm yok.</translation>
    </message>
    <message>
        <source>Keep the alarms in this file instead of dorvell.ini in the working folder.</source>
        <translation>Alarmları çalışma klasöründeki dorvell.ini yerine bu dosyada tut.</translation>
    </message>
    <message>
        <source>list, show, next: answer in JSON (see the manual page).</source>
        <translation>list, show, next: JSON olarak yanıtla (kılavuz sayfasına bakın).</translation>
    </message>
    <message>
        <source>add: the alarm starts switched off.</source>
        <translation>add: alarm kapalı olarak başlar.</translation>
    </message>
    <message>
        <source>A command for the alarms (see above); none starts the alarm clock.</source>
        <translation>Alarmlar için bir komut (yukarıya bakın); komut yoksa çalar saat başlar.</translation>
    </message>
    <message>
        <source>--settings needs the name of a file</source>
        <translation>--settings bir dosya adı ister</translation>
    </message>
    <message>
        <source>--%1 is an option of a command such as add or list</source>
        <translation>--%1, add ya da list gibi bir komutun seçeneğidir</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>dakika</translation>
    </message>
    <message>
        <source>add: repeat the sound until the ring is answered, for at most 1, 5, 10, 15, 30 or 60 minutes; 0 (the default) plays it once.</source>
        <translation>add: çalma yanıtlanana dek sesi yinele, en çok 1, 5, 10, 15, 30 ya da 60 dakika; 0 (varsayılan) bir kez çalar.</translation>
    </message>
    <message>
        <source>add: do not ring when more than 5, 30, 60 or 1440 minutes late; 0 (the default) rings however late.</source>
        <translation>add: 5, 30, 60 ya da 1440 dakikadan çok gecikirse çalma; 0 (varsayılan) ne kadar geç olursa olsun çalar.</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandProtocol</name>
    <message>
        <source>the request is not a command of the right shape</source>
        <translation>istek doğru biçimde bir komut değil</translation>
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
        <translation>&amp;Alarmları göster</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Çık</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>Kaçırıldı: %1</translation>
    </message>
</context>
<context>
    <name>dorvell::MainWidget</name>
    <message>
        <source>On</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Next Run</source>
        <translation>Sonraki Alarm</translation>
    </message>
    <message>
        <source>No alarms yet. Press %1 or the + key to set your first alarm.</source>
        <translation>Henüz alarm yok. İlk alarmınızı kurmak için %1 ya da + tuşuna basın.</translation>
    </message>
    <message>
        <source>&lt;running&gt;</source>
        <translation>&lt;çalıyor&gt;</translation>
    </message>
    <message>
        <source>&lt;never&gt;</source>
        <translation>&lt;asla&gt;</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1, saat %2</translation>
    </message>
    <message>
        <source>dd.MM.yy</source>
        <translation>dd.MM.yy</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>Alarms not saved</source>
        <translation>Alarmlar kaydedilmedi</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Changes made since the last successful save are lost when the program ends.</source>
        <translation>Alarmlar &quot;%1&quot; dosyasına yazılamadı. Son başarılı kayıttan bu yana yapılan değişiklikler program kapanınca kaybolur.</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Your changes are kept and will be saved the next time this list is closed.</source>
        <translation>Alarmlar &quot;%1&quot; dosyasına yazılamadı. Değişiklikleriniz korunuyor ve bu liste bir sonraki kapatılışında kaydedilecek.</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>Kaçırıldı: %1</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>Bu bilgisayar uykudayken alarmlar için uyanmayacak</translation>
    </message>
</context>
<context>
    <name>dorvell::OutputCheck</name>
    <message>
        <source>The sound output is muted</source>
        <translation>Ses çıkışı sessize alınmış</translation>
    </message>
    <message>
        <source>The sound output is at %1 % volume</source>
        <translation>Ses çıkışının düzeyi %%1</translation>
    </message>
    <message>
        <source>There is no sound output</source>
        <translation>Ses çıkışı yok</translation>
    </message>
</context>
<context>
    <name>dorvell::RingNotification</name>
    <message>
        <source>Show the alarm</source>
        <translation>Alarmı göster</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>dorvell::RingWidget</name>
    <message>
        <source>Snooze 10 minutes...</source>
        <translation>10 dakika ertele...</translation>
    </message>
    <message>
        <source>Snooze 15 minutes...</source>
        <translation>15 dakika ertele...</translation>
    </message>
    <message>
        <source>Snooze 30 minutes...</source>
        <translation>30 dakika ertele...</translation>
    </message>
    <message>
        <source>Snooze 60 minutes...</source>
        <translation>60 dakika ertele...</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Daha fazla...</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; could not be played: %2</source>
        <translation>&quot;%1&quot; ses dosyası çalınamadı: %2</translation>
    </message>
    <message>
        <source>Not answered since %1</source>
        <translation>%1 saatinden beri yanıt yok</translation>
    </message>
    <message>
        <source>Due at %1 — %2 late</source>
        <translation>Zamanı %1 — %2 gecikme</translation>
    </message>
</context>
<context>
    <name>dorvell::SettingsFile</name>
    <message>
        <source>%1 more</source>
        <translation>%1 tane daha</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read and were left out; the original file is kept as &quot;%3&quot;</source>
        <translation>&quot;%2&quot; içindeki %1 değerleri okunamadı ve dışarıda bırakıldı; özgün dosya &quot;%3&quot; olarak saklanıyor</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); the settings are read without them, and changes are saved to the file once it can be rewritten</source>
        <translation>&quot;%2&quot; içindeki %1 değerleri okunamadı ve dosya onlarsız yeniden yazılamadı (%3); ayarlar onlarsız okunuyor ve değişiklikler dosya yeniden yazılabildiğinde kaydedilecek</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and neither the file nor a copy could be written without them (%3; %4); the program starts without its settings</source>
        <translation>&quot;%2&quot; içindeki %1 değerleri okunamadı ve onlarsız ne dosya ne de bir kopyası yazılabildi (%3; %4); program ayarları olmadan başlıyor</translation>
    </message>
    <message>
        <source>no copy could be made: %1</source>
        <translation>kopya oluşturulamadı: %1</translation>
    </message>
    <message>
        <source>no free name for a copy</source>
        <translation>kopya için boş ad yok</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>kilidini başka bir program tutuyor</translation>
    </message>
    <message>
        <source>no lock file could be made beside it</source>
        <translation>yanında kilit dosyası oluşturulamadı</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); it is read again once it can be</source>
        <translation>&quot;%2&quot; içindeki %1 değerleri okunamadı ve dosya onlarsız yeniden yazılamadı (%3); mümkün olduğunda yeniden okunacak</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>adlandırılmış bir boru</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>bir klasör</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>bir soket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>bir aygıt</translation>
    </message>
    <message>
        <source>something else</source>
        <translation>başka bir şey</translation>
    </message>
    <message>
        <source>the settings file &quot;%1&quot; is %2, not a regular file</source>
        <translation>ayar dosyası &quot;%1&quot; %2, sıradan bir dosya değil</translation>
    </message>
    <message>
        <source>%1: it is not read again, and the alarms are not saved until it is a file again</source>
        <translation>%1: yeniden okunmaz ve yeniden dosya olana dek alarmlar kaydedilmez</translation>
    </message>
</context>
<context>
    <name>dorvell::SingleInstance</name>
    <message>
        <source>the folder of &quot;%1&quot; cannot be resolved</source>
        <translation>&quot;%1&quot; klasörü çözümlenemiyor</translation>
    </message>
    <message>
        <source>the lock file &quot;%1&quot; cannot be made</source>
        <translation>&quot;%1&quot; kilit dosyası oluşturulamıyor</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; does not answer (lock file &quot;%2&quot;)</source>
        <translation>&quot;%1&quot; için çalışan program yanıt vermiyor (kilit dosyası &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>the runtime folder &quot;%1&quot; is missing or not writable</source>
        <translation>&quot;%1&quot; çalışma zamanı klasörü yok ya da yazılabilir değil</translation>
    </message>
    <message>
        <source>cannot listen on &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; üzerinde dinlenemiyor: %2</translation>
    </message>
    <message>
        <source>dorvell: already running for &quot;%1&quot;; its alarm list is shown.</source>
        <translation>dorvell: &quot;%1&quot; için zaten çalışıyor; alarm listesi gösteriliyor.</translation>
    </message>
    <message>
        <source>cannot guard against a second program on this settings file: %1</source>
        <translation>bu ayar dosyasında ikinci bir programın çalışması önlenemiyor: %1</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; did not answer the command</source>
        <translation>&quot;%1&quot; için çalışan program komuta yanıt vermedi</translation>
    </message>
</context>
<context>
    <name>dorvell::Sound</name>
    <message>
        <source>the sound system gave no reason</source>
        <translation>ses sistemi bir neden bildirmedi</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>dosya yok</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>bu bir klasör, dosya değil</translation>
    </message>
    <message>
        <source>it is a named pipe, a device or a socket, not a regular file</source>
        <translation>bu normal bir dosya değil; adlandırılmış kanal, aygıt ya da soket</translation>
    </message>
    <message>
        <source>there is no audio output (no sound server and no sound card)</source>
        <translation>ses çıkışı yok (ne ses sunucusu ne de ses kartı var)</translation>
    </message>
</context>
<context>
    <name>dorvell::TrayToolTip</name>
    <message numerus="yes">
        <source>%n d</source>
        <comment>days</comment>
        <translation>
            <numerusform>%n gün</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <comment>hours</comment>
        <translation>
            <numerusform>%n sa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <comment>minutes</comment>
        <translation>
            <numerusform>%n dk</numerusform>
        </translation>
    </message>
    <message>
        <source>Next: %1 — %2 %3, in %4</source>
        <translation>Sonraki: %1 — %2 %3, %4 sonra</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>Kurulu alarm yok</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>Bu bilgisayar uykudayken alarmlar için uyanmayacak</translation>
    </message>
</context>
</TS>
