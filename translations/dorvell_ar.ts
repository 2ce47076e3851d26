<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Alarm</name>
    <message>
        <source>Countdown</source>
        <translation>عدّ تنازلي</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>مرة واحدة</translation>
    </message>
    <message>
        <source>Minutely</source>
        <translation>كل دقيقة</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>كل ساعة</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>يوميًا</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>أسبوعيًا</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>شهريًا</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>سنويًا</translation>
    </message>
    <message>
        <source>%1 on %2 at %3</source>
        <translation>%1 في %2 الساعة %3</translation>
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
        <translation>%1 عند الثانية %2</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_HOURLY</comment>
        <translation>%1 عند %2</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_DAYLY</comment>
        <translation>%1 الساعة %2</translation>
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
        <translation>%1 في اليوم %2 من الشهر الساعة %3</translation>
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
        <translation>&lt;أبدًا&gt;</translation>
    </message>
</context>
<context>
    <name>AlarmParamsDialog</name>
    <message>
        <source>Alarm...</source>
        <translation>منبّه...</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>النوع:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>اللاحقة</translation>
    </message>
    <message>
        <source>on the following days:</source>
        <translation>في الأيام التالية:</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>ن</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>ث</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>ر</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>خ</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>ج</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>س</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>ح</translation>
    </message>
    <message>
        <source>Play sound:</source>
        <translation>تشغيل صوت:</translation>
    </message>
    <message>
        <source>Choose sound file</source>
        <translation>اختيار ملف الصوت</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Preview sound</source>
        <translation>الاستماع إلى الصوت</translation>
    </message>
    <message>
        <source>Clear sound file</source>
        <translation>إزالة ملف الصوت</translation>
    </message>
    <message>
        <source>Repeat the sound</source>
        <translation>تكرار الصوت</translation>
    </message>
    <message>
        <source>Run command:</source>
        <translation>تنفيذ أمر:</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>البادئة</translation>
    </message>
    <message>
        <source>Show message:</source>
        <translation>عرض رسالة:</translation>
    </message>
    <message>
        <source>If more than … late, don&apos;t ring:</source>
        <translation>إذا تأخّر أكثر من …، فلا يرنّ:</translation>
    </message>
</context>
<context>
    <name>DayNames</name>
    <message>
        <source>Mon</source>
        <translation>اثنين</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>ثلاثاء</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>أربعاء</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>خميس</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>جمعة</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>سبت</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>أحد</translation>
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
        <translation>المنبّهات</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>إ&amp;ضافة...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;حذف</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إ&amp;غلاق</translation>
    </message>
</context>
<context>
    <name>MissedAlarms</name>
    <message>
        <source>Missed while Dorvell was not running</source>
        <translation>منبّهات فائتة بينما لم يكن Dorvell يعمل</translation>
    </message>
    <message numerus="yes">
        <source>%1, more than %n times, last %2</source>
        <translation>
            <numerusform>%1، أكثر من %n مرة، آخرها %2</numerusform>
            <numerusform>%1، أكثر من مرة واحدة، آخرها %2</numerusform>
            <numerusform>%1، أكثر من مرتين، آخرها %2</numerusform>
            <numerusform>%1، أكثر من %n مرات، آخرها %2</numerusform>
            <numerusform>%1، أكثر من %n مرة، آخرها %2</numerusform>
            <numerusform>%1، أكثر من %n مرة، آخرها %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n times, last %2</source>
        <translation>
            <numerusform>%1، %n مرة، آخرها %2</numerusform>
            <numerusform>%1، مرة واحدة، آخرها %2</numerusform>
            <numerusform>%1، مرتين، آخرها %2</numerusform>
            <numerusform>%1، %n مرات، آخرها %2</numerusform>
            <numerusform>%1، %n مرة، آخرها %2</numerusform>
            <numerusform>%1، %n مرة، آخرها %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, snoozed until %2</source>
        <translation>%1، غفوة حتى %2</translation>
    </message>
    <message>
        <source>%1, due %2</source>
        <translation>%1، موعده %2</translation>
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
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>RingWidget</name>
    <message>
        <source>Message</source>
        <translation>الرسالة</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>&amp;Snooze 5 mins...</source>
        <translation>غ&amp;فوة 5 دقائق...</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>ال&amp;مزيد...</translation>
    </message>
</context>
<context>
    <name>SnoozeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;غفوة</translation>
    </message>
    <message>
        <source>Snooze time:</source>
        <translation>مدة الغفوة:</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmBus</name>
    <message>
        <source>the alarms could not be offered on the session bus</source>
        <translation>تعذّر عرض المنبّهات على ناقل الجلسة</translation>
    </message>
    <message>
        <source>the bus name %1 is taken</source>
        <translation>اسم الناقل %1 مستخدم</translation>
    </message>
    <message>
        <source>the bus name %1 is taken by another program; this one is reached as %2</source>
        <translation>اسم الناقل %1 يستخدمه برنامج آخر؛ يمكن الوصول إلى هذا البرنامج باسم %2</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmCommands</name>
    <message>
        <source>the alarms could not be written to the settings file</source>
        <translation>تعذّرت كتابة المنبّهات في ملف الإعدادات</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>أمر غير معروف «%1»</translation>
    </message>
    <message>
        <source>%1 needs the id of an alarm</source>
        <translation>يحتاج %1 إلى معرّف منبّه</translation>
    </message>
    <message>
        <source>%1 takes no id</source>
        <translation>لا يأخذ %1 معرّفًا</translation>
    </message>
    <message>
        <source>snooze needs a number of minutes from 1 to %1</source>
        <translation>يحتاج snooze إلى عدد دقائق من 1 إلى %1</translation>
    </message>
    <message>
        <source>%1 takes no alarm fields</source>
        <translation>لا يأخذ %1 حقول منبّه</translation>
    </message>
    <message>
        <source>No alarm will ring.</source>
        <translation>لن يرنّ أي منبّه.</translation>
    </message>
    <message>
        <source>no alarm has the id &quot;%1&quot;</source>
        <translation>لا يوجد منبّه بالمعرّف «%1»</translation>
    </message>
    <message>
        <source>the alarm &quot;%1&quot; is not ringing</source>
        <translation>المنبّه «%1» لا يرنّ</translation>
    </message>
    <message>
        <source>snooze needs a number of seconds from 1 to %1</source>
        <translation>يحتاج snooze إلى عدد ثوانٍ من 1 إلى %1</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFields</name>
    <message>
        <source>%1 must be text</source>
        <translation>يجب أن يكون %1 نصًا</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 أطول من %2 حرفًا</translation>
    </message>
    <message>
        <source>weekdays must be text such as &quot;mon,wed,fri&quot;</source>
        <translation>يجب أن يكون weekdays نصًا مثل «mon,wed,fri»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a weekday (mon, tue, wed, thu, fri, sat, sun)</source>
        <translation>«%1» ليس يومًا من أيام الأسبوع (mon, tue, wed, thu, fri, sat, sun)</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>حقل غير معروف «%1»</translation>
    </message>
    <message>
        <source>enabled must be true or false</source>
        <translation>يجب أن يكون enabled إما true أو false</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot; (once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</source>
        <translation>نوع غير معروف «%1» (once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</translation>
    </message>
    <message>
        <source>a countdown takes --in and no --time</source>
        <translation>العدّ التنازلي يأخذ --in وليس --time</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a duration such as 90s, 25m or 1h30m, longer than none and at most 9999h</source>
        <translation>«%1» ليست مدة مثل 90s أو 25m أو 1h30m، أطول من الصفر وبحد أقصى 9999h</translation>
    </message>
    <message>
        <source>--in is for a countdown only</source>
        <translation>--in للعدّ التنازلي فقط</translation>
    </message>
    <message>
        <source>a %1 alarm needs --time</source>
        <translation>يحتاج المنبّه من نوع %1 إلى --time</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time such as 07:30 or 2027-01-05T07:30</source>
        <translation>«%1» ليس وقتًا مثل 07:30 أو 2027-01-05T07:30</translation>
    </message>
    <message>
        <source>%1 does not exist on this computer&apos;s clock: the clocks skip it</source>
        <translation>%1 غير موجود في ساعة هذا الحاسوب: الساعة تتخطاه</translation>
    </message>
    <message>
        <source>%1 has passed</source>
        <translation>%1 قد مضى</translation>
    </message>
    <message>
        <source>weekdays are for a weekly alarm only</source>
        <translation>أيام الأسبوع للمنبّه الأسبوعي فقط</translation>
    </message>
    <message>
        <source>a weekly alarm needs --weekdays, such as mon,wed,fri</source>
        <translation>يحتاج المنبّه الأسبوعي إلى --weekdays، مثل mon,wed,fri</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is a folder</source>
        <translation>الصوت «%1» مجلد</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is not a file</source>
        <translation>الصوت «%1» ليس ملفًا</translation>
    </message>
    <message>
        <source>%1 must be one of %2 minutes</source>
        <translation>يجب أن يكون %1 واحدًا من %2 دقيقة</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFormat</name>
    <message>
        <source>ringing</source>
        <translation>يرنّ</translation>
    </message>
    <message>
        <source>never</source>
        <translation>أبدًا</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>no</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>المعرّف</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>مفعّل</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>NEXT RUN</source>
        <translation>التشغيل التالي</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>id</source>
        <translation>المعرّف</translation>
    </message>
    <message>
        <source>name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>time</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>weekdays</source>
        <translation>أيام الأسبوع</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>مفعّل</translation>
    </message>
    <message>
        <source>next run</source>
        <translation>التشغيل التالي</translation>
    </message>
    <message>
        <source>message</source>
        <translation>الرسالة</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>command</source>
        <translation>الأمر</translation>
    </message>
    <message>
        <source>repeat sound minutes</source>
        <translation>دقائق تكرار الصوت</translation>
    </message>
    <message>
        <source>late limit minutes</source>
        <translation>دقائق حد التأخير</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmParamsDialog</name>
    <message>
        <source>Run after</source>
        <translation>التشغيل بعد</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_COUNTDOWN</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>Run once at</source>
        <translation>التشغيل مرة واحدة في</translation>
    </message>
    <message>
        <source>dd.MM.yyyy hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MINUTELY</comment>
        <translation>التشغيل عند الثانية</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>seconds every minute</source>
        <translation>من كل دقيقة</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_HOURLY</comment>
        <translation>التشغيل عند</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>every hour</source>
        <translation>من كل ساعة</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_DAYLY</comment>
        <translation>التشغيل الساعة</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_DAYLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>كل يوم</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>التشغيل الساعة</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>كل أسبوع</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MONTHLY</comment>
        <translation>التشغيل في اليوم</translation>
    </message>
    <message>
        <source>dd hh:mm:ss</source>
        <translation>dd hh:mm:ss</translation>
    </message>
    <message>
        <source>every month</source>
        <translation>من كل شهر</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_ANNUALLY</comment>
        <translation>التشغيل في</translation>
    </message>
    <message>
        <source>dd.MM hh:mm:ss</source>
        <translation>dd/MM hh:mm:ss</translation>
    </message>
    <message>
        <source>every year</source>
        <translation>من كل سنة</translation>
    </message>
    <message>
        <source>Open Audio File...</source>
        <translation>فتح ملف صوتي...</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;All Files (*.*)</source>
        <translation>ملفات صوتية (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;كل الملفات (*.*)</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>التشغيل مرة واحدة</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 1 minute</source>
        <translation>التكرار حتى الرد، بحد أقصى دقيقة واحدة</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 5 minutes</source>
        <translation>التكرار حتى الرد، بحد أقصى 5 دقائق</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 10 minutes</source>
        <translation>التكرار حتى الرد، بحد أقصى 10 دقائق</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 15 minutes</source>
        <translation>التكرار حتى الرد، بحد أقصى 15 دقيقة</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 30 minutes</source>
        <translation>التكرار حتى الرد، بحد أقصى 30 دقيقة</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 60 minutes</source>
        <translation>التكرار حتى الرد، بحد أقصى 60 دقيقة</translation>
    </message>
    <message>
        <source>never</source>
        <translation>أبدًا</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 دقائق</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 دقيقة</translation>
    </message>
    <message>
        <source>1 h</source>
        <translation>ساعة واحدة</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>يوم واحد</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandClient</name>
    <message>
        <source>the program running for &quot;%1&quot; gave no answer</source>
        <translation>لم يُجب البرنامج العامل لـ«%1»</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandLine</name>
    <message>
        <source>An alarm clock in the system tray. Its alarms are kept in dorvell.ini in the folder it is started from.
Started again for the same folder, it opens the list of the program already running instead of starting a second one.</source>
        <translation>منبّه في علبة النظام. تُحفظ منبّهاته في الملف dorvell.ini داخل المجلد الذي يُشغَّل منه.
إذا شُغِّل مرة أخرى للمجلد نفسه، فإنه يفتح قائمة البرنامج الذي يعمل بالفعل بدلًا من تشغيل نسخة ثانية.</translation>
    </message>
    <message>
        <source>Open the alarm list at once, not only the tray icon.</source>
        <translation>افتح قائمة المنبّهات فورًا، لا أيقونة العلبة وحدها.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>add: the alarm&apos;s name.</source>
        <translation>add: اسم المنبّه.</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>نوع</translation>
    </message>
    <message>
        <source>add: once, countdown, minutely, hourly, daily (the default), weekly, monthly or yearly.</source>
        <translation>add: once أو countdown أو minutely أو hourly أو daily (الافتراضي) أو weekly أو monthly أو yearly.</translation>
    </message>
    <message>
        <source>time</source>
        <translation>وقت</translation>
    </message>
    <message>
        <source>add: when it rings, in ISO 8601: 07:30, 07:30:15, 2027-01-05T07:30 or with an offset, 2027-01-05T07:30+01:00.</source>
        <translation>add: متى يرنّ، بصيغة ISO 8601: 07:30, 07:30:15, 2027-01-05T07:30 أو مع فرق توقيت، 2027-01-05T07:30+01:00.</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>مدة</translation>
    </message>
    <message>
        <source>add: a countdown that rings after this long: 90s, 25m, 1h30m.</source>
        <translation>add: عدّ تنازلي يرنّ بعد هذه المدة: 90s, 25m, 1h30m.</translation>
    </message>
    <message>
        <source>days</source>
        <translation>أيام</translation>
    </message>
    <message>
        <source>add: the days of a weekly alarm: mon,tue,wed,thu,fri,sat,sun.</source>
        <translation>add: أيام المنبّه الأسبوعي: mon,tue,wed,thu,fri,sat,sun.</translation>
    </message>
    <message>
        <source>add: the message of its ring window.</source>
        <translation>add: رسالة نافذة رنينه.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>add: the sound file it plays.</source>
        <translation>add: ملف الصوت الذي يشغّله.</translation>
    </message>
    <message>
        <source>command line</source>
        <translation>سطر أوامر</translation>
    </message>
    <message>
        <source>add: the command line it runs.</source>
        <translation>add: سطر الأوامر الذي ينفّذه.</translation>
    </message>
    <message>
        <source>Try &apos;dorvell --help&apos;.</source>
        <translation>جرّب «dorvell --help».</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>أمر غير معروف «%1»</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>لا يأخذ %1 وسائط</translation>
    </message>
    <message>
        <source>%1 takes the id of an alarm</source>
        <translation>يأخذ %1 معرّف منبّه</translation>
    </message>
    <message>
        <source>snooze takes the id of an alarm and a number of minutes</source>
        <translation>يأخذ snooze معرّف منبّه وعدد دقائق</translation>
    </message>
    <message>
        <source>Commands for scripts, carried out by the program running for the settings file, or on the file when none runs:
  add [--name ...] (--time TIME | --in DURATION)  prints the new alarm&apos;s id
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (a ringing alarm)
Exit status: 0 done, 1 failed, 2 usage error, 3 no such alarm.</source>
        <translation>أوامر للسكربتات، ينفّذها البرنامج العامل لملف الإعدادات، أو تعمل على الملف نفسه حين لا يعمل أي برنامج:
  add [--name ...] (--time TIME | --in DURATION)  يطبع معرّف المنبّه الجديد
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (منبّه يرنّ)
حالة الخروج: 0 تم، 1 فشل، 2 خطأ في الاستخدام، 3 لا يوجد منبّه كهذا.</translation>
    </message>
    <message>
        <source>Keep the alarms in this file instead of dorvell.ini in the working folder.</source>
        <translation>احفظ المنبّهات في هذا الملف بدلًا من dorvell.ini في مجلد العمل.</translation>
    </message>
    <message>
        <source>list, show, next: answer in JSON (see the manual page).</source>
        <translation>list وshow وnext: الإجابة بصيغة JSON (انظر صفحة الدليل).</translation>
    </message>
    <message>
        <source>add: the alarm starts switched off.</source>
        <translation>add: يبدأ المنبّه معطّلًا.</translation>
    </message>
    <message>
        <source>A command for the alarms (see above); none starts the alarm clock.</source>
        <translation>أمر للمنبّهات (انظر أعلاه)؛ من دون أمر يبدأ المنبّه.</translation>
    </message>
    <message>
        <source>--settings needs the name of a file</source>
        <translation>يحتاج --settings إلى اسم ملف</translation>
    </message>
    <message>
        <source>--%1 is an option of a command such as add or list</source>
        <translation>--%1 خيار لأمر مثل add أو list</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>دقائق</translation>
    </message>
    <message>
        <source>add: repeat the sound until the ring is answered, for at most 1, 5, 10, 15, 30 or 60 minutes; 0 (the default) plays it once.</source>
        <translation>add: كرّر الصوت حتى يُجاب التنبيه، لمدة أقصاها 1 أو 5 أو 10 أو 15 أو 30 أو 60 دقيقة؛ 0 (الافتراضي) يشغّله مرة واحدة.</translation>
    </message>
    <message>
        <source>add: do not ring when more than 5, 30, 60 or 1440 minutes late; 0 (the default) rings however late.</source>
        <translation>add: لا ترنّ عند التأخر أكثر من 5 أو 30 أو 60 أو 1440 دقيقة؛ 0 (الافتراضي) يرنّ مهما كان التأخير.</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandProtocol</name>
    <message>
        <source>the request is not a command of the right shape</source>
        <translation>الطلب ليس أمرًا بالشكل الصحيح</translation>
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
        <translation>إ&amp;ظهار المنبّهات</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>إ&amp;نهاء</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>فائت: %1</translation>
    </message>
</context>
<context>
    <name>dorvell::MainWidget</name>
    <message>
        <source>On</source>
        <translation>مفعّل</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Next Run</source>
        <translation>التشغيل التالي</translation>
    </message>
    <message>
        <source>No alarms yet. Press %1 or the + key to set your first alarm.</source>
        <translation>لا توجد منبّهات بعد. اضغط %1 أو المفتاح + لضبط أول منبّه.</translation>
    </message>
    <message>
        <source>&lt;running&gt;</source>
        <translation>&lt;يرنّ&gt;</translation>
    </message>
    <message>
        <source>&lt;never&gt;</source>
        <translation>&lt;أبدًا&gt;</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 الساعة %2</translation>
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
        <translation>لم تُحفظ المنبّهات</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Changes made since the last successful save are lost when the program ends.</source>
        <translation>تعذّرت كتابة المنبّهات في «%1». ستضيع التغييرات التي أُجريت منذ آخر حفظ ناجح عند إنهاء البرنامج.</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Your changes are kept and will be saved the next time this list is closed.</source>
        <translation>تعذّرت كتابة المنبّهات في «%1». تغييراتك محفوظة وستُكتب في المرة القادمة التي تُغلق فيها هذه القائمة.</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>فائت: %1</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>لن يستيقظ هذا الحاسوب للمنبّهات أثناء السكون</translation>
    </message>
</context>
<context>
    <name>dorvell::OutputCheck</name>
    <message>
        <source>The sound output is muted</source>
        <translation>الخرج الصوتي مكتوم</translation>
    </message>
    <message>
        <source>The sound output is at %1 % volume</source>
        <translation>مستوى صوت الخرج الصوتي %1٪</translation>
    </message>
    <message>
        <source>There is no sound output</source>
        <translation>لا يوجد خرج صوتي</translation>
    </message>
</context>
<context>
    <name>dorvell::RingNotification</name>
    <message>
        <source>Show the alarm</source>
        <translation>إظهار المنبّه</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>dorvell::RingWidget</name>
    <message>
        <source>Snooze 10 minutes...</source>
        <translation>غفوة 10 دقائق...</translation>
    </message>
    <message>
        <source>Snooze 15 minutes...</source>
        <translation>غفوة 15 دقيقة...</translation>
    </message>
    <message>
        <source>Snooze 30 minutes...</source>
        <translation>غفوة 30 دقيقة...</translation>
    </message>
    <message>
        <source>Snooze 60 minutes...</source>
        <translation>غفوة 60 دقيقة...</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>المزيد...</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; could not be played: %2</source>
        <translation>تعذّر تشغيل ملف الصوت «%1»: %2</translation>
    </message>
    <message>
        <source>Not answered since %1</source>
        <translation>لم يُرَدّ عليه منذ %1</translation>
    </message>
    <message>
        <source>Due at %1 — %2 late</source>
        <translation>موعده %1 — تأخّر %2</translation>
    </message>
</context>
<context>
    <name>dorvell::SettingsFile</name>
    <message>
        <source>%1 more</source>
        <translation>و%1 أخرى</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read and were left out; the original file is kept as &quot;%3&quot;</source>
        <translation>تعذّرت قراءة قيم %1 في «%2» فحُذفت؛ والملف الأصلي محفوظ باسم «%3»</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); the settings are read without them, and changes are saved to the file once it can be rewritten</source>
        <translation>تعذّرت قراءة قيم %1 في «%2»، وتعذّرت إعادة كتابة الملف من دونها (%3)؛ تُقرأ الإعدادات من دونها، وتُحفظ التغييرات في الملف حالما تمكن إعادة كتابته</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and neither the file nor a copy could be written without them (%3; %4); the program starts without its settings</source>
        <translation>تعذّرت قراءة قيم %1 في «%2»، ولم تمكن كتابة الملف ولا نسخة منه من دونها (%3؛ %4)؛ يبدأ البرنامج من دون إعداداته</translation>
    </message>
    <message>
        <source>no copy could be made: %1</source>
        <translation>تعذّر إنشاء نسخة: %1</translation>
    </message>
    <message>
        <source>no free name for a copy</source>
        <translation>لا يوجد اسم متاح لنسخة</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>برنامج آخر يحتفظ بقفله</translation>
    </message>
    <message>
        <source>no lock file could be made beside it</source>
        <translation>تعذّر إنشاء ملف قفل بجانبه</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); it is read again once it can be</source>
        <translation>تعذّرت قراءة قيم %1 في «%2»، وتعذّرت إعادة كتابة الملف من دونها (%3)؛ سيُعاد قراءته حالما يمكن ذلك</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>أنبوب مسمّى</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>مجلد</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>مقبس</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>جهاز</translation>
    </message>
    <message>
        <source>something else</source>
        <translation>شيء آخر</translation>
    </message>
    <message>
        <source>the settings file &quot;%1&quot; is %2, not a regular file</source>
        <translation>ملف الإعدادات &quot;%1&quot; هو %2، وليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>%1: it is not read again, and the alarms are not saved until it is a file again</source>
        <translation>%1: لن يُقرأ مجددًا، ولن تُحفظ التنبيهات حتى يعود ملفًا</translation>
    </message>
</context>
<context>
    <name>dorvell::SingleInstance</name>
    <message>
        <source>the folder of &quot;%1&quot; cannot be resolved</source>
        <translation>تعذّر تحديد مجلد «%1»</translation>
    </message>
    <message>
        <source>the lock file &quot;%1&quot; cannot be made</source>
        <translation>تعذّر إنشاء ملف القفل «%1»</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; does not answer (lock file &quot;%2&quot;)</source>
        <translation>البرنامج الذي يعمل لـ«%1» لا يستجيب (ملف القفل «%2»)</translation>
    </message>
    <message>
        <source>the runtime folder &quot;%1&quot; is missing or not writable</source>
        <translation>مجلد وقت التشغيل «%1» غير موجود أو غير قابل للكتابة</translation>
    </message>
    <message>
        <source>cannot listen on &quot;%1&quot;: %2</source>
        <translation>تعذّر الاستماع على «%1»: %2</translation>
    </message>
    <message>
        <source>dorvell: already running for &quot;%1&quot;; its alarm list is shown.</source>
        <translation>dorvell: يعمل بالفعل لـ«%1»؛ تُعرض قائمة منبّهاته.</translation>
    </message>
    <message>
        <source>cannot guard against a second program on this settings file: %1</source>
        <translation>لا يمكن منع برنامج ثانٍ من استخدام ملف الإعدادات هذا: %1</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; did not answer the command</source>
        <translation>لم يُجب البرنامج العامل لـ«%1» على الأمر</translation>
    </message>
</context>
<context>
    <name>dorvell::Sound</name>
    <message>
        <source>the sound system gave no reason</source>
        <translation>لم يذكر نظام الصوت سببًا</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>الملف غير موجود</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>إنه مجلد، وليس ملفًا</translation>
    </message>
    <message>
        <source>it is a named pipe, a device or a socket, not a regular file</source>
        <translation>إنه أنبوب مسمّى أو جهاز أو مقبس، وليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>there is no audio output (no sound server and no sound card)</source>
        <translation>لا يوجد خرج صوتي (لا خادم صوت ولا بطاقة صوت)</translation>
    </message>
</context>
<context>
    <name>dorvell::TrayToolTip</name>
    <message numerus="yes">
        <source>%n d</source>
        <comment>days</comment>
        <translation>
            <numerusform>%n يوم</numerusform>
            <numerusform>يوم واحد</numerusform>
            <numerusform>يومين</numerusform>
            <numerusform>%n أيام</numerusform>
            <numerusform>%n يومًا</numerusform>
            <numerusform>%n يوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <comment>hours</comment>
        <translation>
            <numerusform>%n ساعة</numerusform>
            <numerusform>ساعة واحدة</numerusform>
            <numerusform>ساعتين</numerusform>
            <numerusform>%n ساعات</numerusform>
            <numerusform>%n ساعة</numerusform>
            <numerusform>%n ساعة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <comment>minutes</comment>
        <translation>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>دقيقة واحدة</numerusform>
            <numerusform>دقيقتين</numerusform>
            <numerusform>%n دقائق</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
        </translation>
    </message>
    <message>
        <source>Next: %1 — %2 %3, in %4</source>
        <translation>التالي: %1 — %2 %3، بعد %4</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>لا منبّه مضبوط</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>لن يستيقظ هذا الحاسوب للمنبّهات أثناء السكون</translation>
    </message>
</context>
</TS>
