<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>Alarm</name>
    <message>
        <source>Countdown</source>
        <translation>Hitung mundur</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Sekali</translation>
    </message>
    <message>
        <source>Minutely</source>
        <translation>Setiap menit</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Setiap jam</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Harian</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Mingguan</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Bulanan</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Tahunan</translation>
    </message>
    <message>
        <source>%1 on %2 at %3</source>
        <translation>%1, %2 pukul %3</translation>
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
        <translation>%1 pada detik %2</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_HOURLY</comment>
        <translation>%1 pada menit %2</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_DAYLY</comment>
        <translation>%1 pukul %2</translation>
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
        <translation>%1 tanggal %2 pukul %3</translation>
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
        <translation>&lt;tidak pernah&gt;</translation>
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
        <translation>Umum</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Jenis:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nama:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Akhiran</translation>
    </message>
    <message>
        <source>on the following days:</source>
        <translation>pada hari berikut:</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Sen</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Sel</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Rab</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Kam</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Jum</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sab</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Play sound:</source>
        <translation>Putar suara:</translation>
    </message>
    <message>
        <source>Choose sound file</source>
        <translation>Pilih berkas suara</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Preview sound</source>
        <translation>Dengarkan suara</translation>
    </message>
    <message>
        <source>Clear sound file</source>
        <translation>Kosongkan berkas suara</translation>
    </message>
    <message>
        <source>Repeat the sound</source>
        <translation>Ulangi suara</translation>
    </message>
    <message>
        <source>Run command:</source>
        <translation>Jalankan perintah:</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Awalan</translation>
    </message>
    <message>
        <source>Show message:</source>
        <translation>Tampilkan pesan:</translation>
    </message>
    <message>
        <source>If more than … late, don&apos;t ring:</source>
        <translation>Jika terlambat lebih dari …, jangan berbunyi:</translation>
    </message>
</context>
<context>
    <name>DayNames</name>
    <message>
        <source>Mon</source>
        <translation>Sen</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Sel</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Rab</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Kam</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Jum</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sab</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Min</translation>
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
        <translation>Alarm</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Tambah...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Sunting</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Hapus</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>T&amp;utup</translation>
    </message>
</context>
<context>
    <name>MissedAlarms</name>
    <message>
        <source>Missed while Dorvell was not running</source>
        <translation>Terlewat saat Dorvell tidak berjalan</translation>
    </message>
    <message numerus="yes">
        <source>%1, more than %n times, last %2</source>
        <translation>
            <numerusform>%1, lebih dari %n kali, terakhir %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n times, last %2</source>
        <translation>
            <numerusform>%1, %n kali, terakhir %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, snoozed until %2</source>
        <translation>%1, ditunda sampai %2</translation>
    </message>
    <message>
        <source>%1, due %2</source>
        <translation>%1, dijadwalkan %2</translation>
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
        <translation>Pesan</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Tutup</translation>
    </message>
    <message>
        <source>&amp;Snooze 5 mins...</source>
        <translation>T&amp;unda 5 menit...</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;Lainnya...</translation>
    </message>
</context>
<context>
    <name>SnoozeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Tunda</translation>
    </message>
    <message>
        <source>Snooze time:</source>
        <translation>Waktu tunda:</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmBus</name>
    <message>
        <source>the alarms could not be offered on the session bus</source>
        <translation>alarm tidak dapat ditawarkan di bus sesi</translation>
    </message>
    <message>
        <source>the bus name %1 is taken</source>
        <translation>nama bus %1 sudah dipakai</translation>
    </message>
    <message>
        <source>the bus name %1 is taken by another program; this one is reached as %2</source>
        <translation>nama bus %1 dipakai program lain; program ini dapat dijangkau sebagai %2</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmCommands</name>
    <message>
        <source>the alarms could not be written to the settings file</source>
        <translation>alarm tidak dapat ditulis ke berkas pengaturan</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>perintah tidak dikenal “%1”</translation>
    </message>
    <message>
        <source>%1 needs the id of an alarm</source>
        <translation>%1 memerlukan ID sebuah alarm</translation>
    </message>
    <message>
        <source>%1 takes no id</source>
        <translation>%1 tidak menerima ID</translation>
    </message>
    <message>
        <source>snooze needs a number of minutes from 1 to %1</source>
        <translation>snooze memerlukan jumlah menit dari 1 sampai %1</translation>
    </message>
    <message>
        <source>%1 takes no alarm fields</source>
        <translation>%1 tidak menerima kolom alarm</translation>
    </message>
    <message>
        <source>No alarm will ring.</source>
        <translation>Tidak ada alarm yang akan berbunyi.</translation>
    </message>
    <message>
        <source>no alarm has the id &quot;%1&quot;</source>
        <translation>tidak ada alarm dengan ID “%1”</translation>
    </message>
    <message>
        <source>the alarm &quot;%1&quot; is not ringing</source>
        <translation>alarm “%1” tidak sedang berbunyi</translation>
    </message>
    <message>
        <source>snooze needs a number of seconds from 1 to %1</source>
        <translation>snooze memerlukan jumlah detik dari 1 sampai %1</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFields</name>
    <message>
        <source>%1 must be text</source>
        <translation>%1 harus berupa teks</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 lebih panjang dari %2 karakter</translation>
    </message>
    <message>
        <source>weekdays must be text such as &quot;mon,wed,fri&quot;</source>
        <translation>weekdays harus berupa teks seperti “mon,wed,fri”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a weekday (mon, tue, wed, thu, fri, sat, sun)</source>
        <translation>“%1” bukan nama hari (mon, tue, wed, thu, fri, sat, sun)</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>kolom tidak dikenal “%1”</translation>
    </message>
    <message>
        <source>enabled must be true or false</source>
        <translation>enabled harus true atau false</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot; (once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</source>
        <translation>jenis tidak dikenal “%1” (once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</translation>
    </message>
    <message>
        <source>a countdown takes --in and no --time</source>
        <translation>hitung mundur menerima --in dan bukan --time</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a duration such as 90s, 25m or 1h30m, longer than none and at most 9999h</source>
        <translation>“%1” bukan durasi seperti 90s, 25m, atau 1h30m, lebih dari nol dan paling lama 9999h</translation>
    </message>
    <message>
        <source>--in is for a countdown only</source>
        <translation>--in hanya untuk hitung mundur</translation>
    </message>
    <message>
        <source>a %1 alarm needs --time</source>
        <translation>alarm berjenis %1 memerlukan --time</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time such as 07:30 or 2027-01-05T07:30</source>
        <translation>“%1” bukan waktu seperti 07:30 atau 2027-01-05T07:30</translation>
    </message>
    <message>
        <source>%1 does not exist on this computer&apos;s clock: the clocks skip it</source>
        <translation>%1 tidak ada pada jam komputer ini: jam melompatinya</translation>
    </message>
    <message>
        <source>%1 has passed</source>
        <translation>%1 sudah lewat</translation>
    </message>
    <message>
        <source>weekdays are for a weekly alarm only</source>
        <translation>hari dalam seminggu hanya untuk alarm mingguan</translation>
    </message>
    <message>
        <source>a weekly alarm needs --weekdays, such as mon,wed,fri</source>
        <translation>alarm mingguan memerlukan --weekdays, misalnya mon,wed,fri</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is a folder</source>
        <translation>suara “%1” adalah folder</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is not a file</source>
        <translation>suara “%1” bukan berkas</translation>
    </message>
    <message>
        <source>%1 must be one of %2 minutes</source>
        <translation>%1 harus salah satu dari %2 menit</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFormat</name>
    <message>
        <source>ringing</source>
        <translation>berbunyi</translation>
    </message>
    <message>
        <source>never</source>
        <translation>tidak pernah</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ya</translation>
    </message>
    <message>
        <source>no</source>
        <translation>tidak</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>AKTIF</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>JENIS</translation>
    </message>
    <message>
        <source>NEXT RUN</source>
        <translation>BUNYI BERIKUTNYA</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAMA</translation>
    </message>
    <message>
        <source>id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nama</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>jenis</translation>
    </message>
    <message>
        <source>time</source>
        <translation>waktu</translation>
    </message>
    <message>
        <source>weekdays</source>
        <translation>hari</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>aktif</translation>
    </message>
    <message>
        <source>next run</source>
        <translation>bunyi berikutnya</translation>
    </message>
    <message>
        <source>message</source>
        <translation>pesan</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>suara</translation>
    </message>
    <message>
        <source>command</source>
        <translation>perintah</translation>
    </message>
    <message>
        <source>repeat sound minutes</source>
        <translation>menit pengulangan suara</translation>
    </message>
    <message>
        <source>late limit minutes</source>
        <translation>menit batas keterlambatan</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmParamsDialog</name>
    <message>
        <source>Run after</source>
        <translation>Bunyikan setelah</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_COUNTDOWN</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>Run once at</source>
        <translation>Bunyikan sekali pada</translation>
    </message>
    <message>
        <source>dd.MM.yyyy hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MINUTELY</comment>
        <translation>Bunyikan pada detik</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>seconds every minute</source>
        <translation>setiap menit</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_HOURLY</comment>
        <translation>Bunyikan pada menit</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>every hour</source>
        <translation>setiap jam</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_DAYLY</comment>
        <translation>Bunyikan pukul</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_DAYLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>setiap hari</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>Bunyikan pukul</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>setiap minggu</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MONTHLY</comment>
        <translation>Bunyikan tanggal</translation>
    </message>
    <message>
        <source>dd hh:mm:ss</source>
        <translation>dd hh:mm:ss</translation>
    </message>
    <message>
        <source>every month</source>
        <translation>setiap bulan</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_ANNUALLY</comment>
        <translation>Bunyikan pada</translation>
    </message>
    <message>
        <source>dd.MM hh:mm:ss</source>
        <translation>dd/MM hh:mm:ss</translation>
    </message>
    <message>
        <source>every year</source>
        <translation>setiap tahun</translation>
    </message>
    <message>
        <source>Open Audio File...</source>
        <translation>Buka berkas audio...</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;All Files (*.*)</source>
        <translation>Berkas audio (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;Semua berkas (*.*)</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Putar sekali</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 1 minute</source>
        <translation>Ulangi sampai dijawab, paling lama 1 menit</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 5 minutes</source>
        <translation>Ulangi sampai dijawab, paling lama 5 menit</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 10 minutes</source>
        <translation>Ulangi sampai dijawab, paling lama 10 menit</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 15 minutes</source>
        <translation>Ulangi sampai dijawab, paling lama 15 menit</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 30 minutes</source>
        <translation>Ulangi sampai dijawab, paling lama 30 menit</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 60 minutes</source>
        <translation>Ulangi sampai dijawab, paling lama 60 menit</translation>
    </message>
    <message>
        <source>never</source>
        <translation>tidak pernah</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 mnt</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 mnt</translation>
    </message>
    <message>
        <source>1 h</source>
        <translation>1 jam</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 hari</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandClient</name>
    <message>
        <source>the program running for &quot;%1&quot; gave no answer</source>
        <translation>program yang berjalan untuk “%1” tidak menjawab</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandLine</name>
    <message>
        <source>An alarm clock in the system tray. Its alarms are kept in dorvell.ini in the folder it is started from.
Started again for the same folder, it opens the list of the program already running instead of starting a second one.</source>
        <translation>Jam alarm di baki sistem. Alarmnya disimpan di dorvell.ini dalam folder tempat program dijalankan.
Bila dijalankan lagi untuk folder yang sama, program membuka daftar milik program yang sudah berjalan alih-alih menjalankan program kedua.</translation>
    </message>
    <message>
        <source>Open the alarm list at once, not only the tray icon.</source>
        <translation>Langsung buka daftar alarm, bukan hanya ikonnya.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>teks</translation>
    </message>
    <message>
        <source>add: the alarm&apos;s name.</source>
        <translation>add: nama alarm.</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>jenis</translation>
    </message>
    <message>
        <source>add: once, countdown, minutely, hourly, daily (the default), weekly, monthly or yearly.</source>
        <translation>add: once, countdown, minutely, hourly, daily (bawaan), weekly, monthly, atau yearly.</translation>
    </message>
    <message>
        <source>time</source>
        <translation>waktu</translation>
    </message>
    <message>
        <source>add: when it rings, in ISO 8601: 07:30, 07:30:15, 2027-01-05T07:30 or with an offset, 2027-01-05T07:30+01:00.</source>
        <translation>add: kapan alarm berbunyi, dalam ISO 8601: 07:30, 07:30:15, 2027-01-05T07:30 atau dengan selisih, 2027-01-05T07:30+01:00.</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>durasi</translation>
    </message>
    <message>
        <source>add: a countdown that rings after this long: 90s, 25m, 1h30m.</source>
        <translation>add: hitung mundur yang berbunyi setelah selama ini: 90s, 25m, 1h30m.</translation>
    </message>
    <message>
        <source>days</source>
        <translation>hari</translation>
    </message>
    <message>
        <source>add: the days of a weekly alarm: mon,tue,wed,thu,fri,sat,sun.</source>
        <translation>add: hari-hari alarm mingguan: mon,tue,wed,thu,fri,sat,sun.</translation>
    </message>
    <message>
        <source>add: the message of its ring window.</source>
        <translation>add: pesan di jendela alarmnya.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>berkas</translation>
    </message>
    <message>
        <source>add: the sound file it plays.</source>
        <translation>add: berkas suara yang diputarnya.</translation>
    </message>
    <message>
        <source>command line</source>
        <translation>baris perintah</translation>
    </message>
    <message>
        <source>add: the command line it runs.</source>
        <translation>add: baris perintah yang dijalankannya.</translation>
    </message>
    <message>
        <source>Try &apos;dorvell --help&apos;.</source>
        <translation>Coba “dorvell --help”.</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>perintah tidak dikenal “%1”</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 tidak menerima argumen</translation>
    </message>
    <message>
        <source>%1 takes the id of an alarm</source>
        <translation>%1 menerima ID sebuah alarm</translation>
    </message>
    <message>
        <source>snooze takes the id of an alarm and a number of minutes</source>
        <translation>snooze menerima ID sebuah alarm dan jumlah menit</translation>
    </message>
    <message>
        <source>Commands for scripts, carried out by the program running for the settings file, or on the file when none runs:
  add [--name ...] (--time TIME | --in DURATION)  prints the new alarm&apos;s id
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (a ringing alarm)
Exit status: 0 done, 1 failed, 2 usage error, 3 no such alarm.</source>
        <translation>Perintah untuk skrip, dijalankan oleh program yang berjalan untuk berkas pengaturan, atau langsung pada berkas bila tidak ada yang berjalan:
  add [--name ...] (--time TIME | --in DURATION)  mencetak ID alarm baru
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (alarm yang sedang berbunyi)
Status keluar: 0 selesai, 1 gagal, 2 salah pakai, 3 alarm tidak ada.</translation>
    </message>
    <message>
        <source>Keep the alarms in this file instead of dorvell.ini in the working folder.</source>
        <translation>Simpan alarm di berkas ini, bukan di dorvell.ini dalam folder kerja.</translation>
    </message>
    <message>
        <source>list, show, next: answer in JSON (see the manual page).</source>
        <translation>list, show, next: jawab dalam JSON (lihat halaman manual).</translation>
    </message>
    <message>
        <source>add: the alarm starts switched off.</source>
        <translation>add: alarm dimulai dalam keadaan mati.</translation>
    </message>
    <message>
        <source>A command for the alarms (see above); none starts the alarm clock.</source>
        <translation>Perintah untuk alarm (lihat di atas); tanpa perintah, jam alarm dijalankan.</translation>
    </message>
    <message>
        <source>--settings needs the name of a file</source>
        <translation>--settings memerlukan nama berkas</translation>
    </message>
    <message>
        <source>--%1 is an option of a command such as add or list</source>
        <translation>--%1 adalah opsi untuk perintah seperti add atau list</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>menit</translation>
    </message>
    <message>
        <source>add: repeat the sound until the ring is answered, for at most 1, 5, 10, 15, 30 or 60 minutes; 0 (the default) plays it once.</source>
        <translation>add: ulangi suara sampai dering dijawab, paling lama 1, 5, 10, 15, 30 atau 60 menit; 0 (bawaan) memutarnya sekali.</translation>
    </message>
    <message>
        <source>add: do not ring when more than 5, 30, 60 or 1440 minutes late; 0 (the default) rings however late.</source>
        <translation>add: jangan berdering bila terlambat lebih dari 5, 30, 60 atau 1440 menit; 0 (bawaan) tetap berdering berapa pun terlambatnya.</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandProtocol</name>
    <message>
        <source>the request is not a command of the right shape</source>
        <translation>permintaan bukan perintah dengan bentuk yang benar</translation>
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
        <translation>&amp;Tampilkan alarm</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Keluar</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>Terlewat: %1</translation>
    </message>
</context>
<context>
    <name>dorvell::MainWidget</name>
    <message>
        <source>On</source>
        <translation>Aktif</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Jenis</translation>
    </message>
    <message>
        <source>Next Run</source>
        <translation>Bunyi berikutnya</translation>
    </message>
    <message>
        <source>No alarms yet. Press %1 or the + key to set your first alarm.</source>
        <translation>Belum ada alarm. Tekan “%1” atau tombol + untuk memasang alarm pertama Anda.</translation>
    </message>
    <message>
        <source>&lt;running&gt;</source>
        <translation>&lt;berbunyi&gt;</translation>
    </message>
    <message>
        <source>&lt;never&gt;</source>
        <translation>&lt;tidak pernah&gt;</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 pukul %2</translation>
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
        <translation>Alarm tidak tersimpan</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Changes made since the last successful save are lost when the program ends.</source>
        <translation>Alarm tidak dapat ditulis ke “%1”. Perubahan sejak penyimpanan terakhir yang berhasil akan hilang saat program berakhir.</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Your changes are kept and will be saved the next time this list is closed.</source>
        <translation>Alarm tidak dapat ditulis ke “%1”. Perubahan Anda tetap dipertahankan dan akan disimpan saat daftar ini ditutup lagi.</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>Terlewat: %1</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>Komputer ini tidak akan bangun untuk alarm saat sedang tidur</translation>
    </message>
</context>
<context>
    <name>dorvell::OutputCheck</name>
    <message>
        <source>The sound output is muted</source>
        <translation>Keluaran audio dibisukan</translation>
    </message>
    <message>
        <source>The sound output is at %1 % volume</source>
        <translation>Volume keluaran audio %1%</translation>
    </message>
    <message>
        <source>There is no sound output</source>
        <translation>Tidak ada keluaran audio</translation>
    </message>
</context>
<context>
    <name>dorvell::RingNotification</name>
    <message>
        <source>Show the alarm</source>
        <translation>Tampilkan alarm</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
</context>
<context>
    <name>dorvell::RingWidget</name>
    <message>
        <source>Snooze 10 minutes...</source>
        <translation>Tunda 10 menit...</translation>
    </message>
    <message>
        <source>Snooze 15 minutes...</source>
        <translation>Tunda 15 menit...</translation>
    </message>
    <message>
        <source>Snooze 30 minutes...</source>
        <translation>Tunda 30 menit...</translation>
    </message>
    <message>
        <source>Snooze 60 minutes...</source>
        <translation>Tunda 60 menit...</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Lainnya...</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; could not be played: %2</source>
        <translation>Berkas suara “%1” tidak dapat diputar: %2</translation>
    </message>
    <message>
        <source>Not answered since %1</source>
        <translation>Tidak dijawab sejak %1</translation>
    </message>
    <message>
        <source>Due at %1 — %2 late</source>
        <translation>Dijadwalkan pukul %1 — terlambat %2</translation>
    </message>
</context>
<context>
    <name>dorvell::SettingsFile</name>
    <message>
        <source>%1 more</source>
        <translation>%1 lainnya</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read and were left out; the original file is kept as &quot;%3&quot;</source>
        <translation>nilai %1 di “%2” tidak dapat dibaca dan dihilangkan; berkas asli disimpan sebagai “%3”</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); the settings are read without them, and changes are saved to the file once it can be rewritten</source>
        <translation>nilai %1 di “%2” tidak dapat dibaca, dan berkas tidak dapat ditulis ulang tanpa nilai tersebut (%3); pengaturan dibaca tanpa nilai tersebut, dan perubahan disimpan ke berkas begitu berkas dapat ditulis ulang</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and neither the file nor a copy could be written without them (%3; %4); the program starts without its settings</source>
        <translation>nilai %1 di “%2” tidak dapat dibaca, dan tanpa nilai tersebut baik berkas maupun salinannya tidak dapat ditulis (%3; %4); program dimulai tanpa pengaturannya</translation>
    </message>
    <message>
        <source>no copy could be made: %1</source>
        <translation>salinan tidak dapat dibuat: %1</translation>
    </message>
    <message>
        <source>no free name for a copy</source>
        <translation>tidak ada nama bebas untuk salinan</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>program lain memegang kuncinya</translation>
    </message>
    <message>
        <source>no lock file could be made beside it</source>
        <translation>berkas kunci tidak dapat dibuat di sebelahnya</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); it is read again once it can be</source>
        <translation>nilai %1 di “%2” tidak dapat dibaca, dan berkas tidak dapat ditulis ulang tanpa nilai tersebut (%3); berkas akan dibaca ulang begitu memungkinkan</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>sebuah pipa bernama</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>sebuah folder</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>sebuah soket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>sebuah perangkat</translation>
    </message>
    <message>
        <source>something else</source>
        <translation>sesuatu yang lain</translation>
    </message>
    <message>
        <source>the settings file &quot;%1&quot; is %2, not a regular file</source>
        <translation>berkas pengaturan &quot;%1&quot; adalah %2, bukan berkas biasa</translation>
    </message>
    <message>
        <source>%1: it is not read again, and the alarms are not saved until it is a file again</source>
        <translation>%1: tidak dibaca lagi, dan alarm tidak disimpan sampai kembali menjadi berkas</translation>
    </message>
</context>
<context>
    <name>dorvell::SingleInstance</name>
    <message>
        <source>the folder of &quot;%1&quot; cannot be resolved</source>
        <translation>folder dari “%1” tidak dapat ditentukan</translation>
    </message>
    <message>
        <source>the lock file &quot;%1&quot; cannot be made</source>
        <translation>berkas kunci “%1” tidak dapat dibuat</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; does not answer (lock file &quot;%2&quot;)</source>
        <translation>program yang berjalan untuk “%1” tidak menjawab (berkas kunci “%2”)</translation>
    </message>
    <message>
        <source>the runtime folder &quot;%1&quot; is missing or not writable</source>
        <translation>folder runtime “%1” tidak ada atau tidak dapat ditulisi</translation>
    </message>
    <message>
        <source>cannot listen on &quot;%1&quot;: %2</source>
        <translation>tidak dapat mendengarkan pada “%1”: %2</translation>
    </message>
    <message>
        <source>dorvell: already running for &quot;%1&quot;; its alarm list is shown.</source>
        <translation>dorvell: sudah berjalan untuk “%1”; daftar alarmnya ditampilkan.</translation>
    </message>
    <message>
        <source>cannot guard against a second program on this settings file: %1</source>
        <translation>tidak dapat mencegah program kedua memakai berkas pengaturan ini: %1</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; did not answer the command</source>
        <translation>program yang berjalan untuk “%1” tidak menjawab perintah</translation>
    </message>
</context>
<context>
    <name>dorvell::Sound</name>
    <message>
        <source>the sound system gave no reason</source>
        <translation>sistem suara tidak memberi alasan</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>berkas tidak ada</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>ini adalah folder, bukan berkas</translation>
    </message>
    <message>
        <source>it is a named pipe, a device or a socket, not a regular file</source>
        <translation>ini adalah pipa bernama, perangkat, atau soket, bukan berkas biasa</translation>
    </message>
    <message>
        <source>there is no audio output (no sound server and no sound card)</source>
        <translation>tidak ada keluaran audio (tidak ada server suara maupun kartu suara)</translation>
    </message>
</context>
<context>
    <name>dorvell::TrayToolTip</name>
    <message numerus="yes">
        <source>%n d</source>
        <comment>days</comment>
        <translation>
            <numerusform>%n hari</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <comment>hours</comment>
        <translation>
            <numerusform>%n jam</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <comment>minutes</comment>
        <translation>
            <numerusform>%n mnt</numerusform>
        </translation>
    </message>
    <message>
        <source>Next: %1 — %2 %3, in %4</source>
        <translation>Berikutnya: %1 — %2 %3, dalam %4</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>Tidak ada alarm terpasang</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>Komputer ini tidak akan bangun untuk alarm saat sedang tidur</translation>
    </message>
</context>
</TS>
