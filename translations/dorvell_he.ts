<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>Alarm</name>
    <message>
        <source>Countdown</source>
        <translation>ספירה לאחור</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>פעם אחת</translation>
    </message>
    <message>
        <source>Minutely</source>
        <translation>כל דקה</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>כל שעה</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>יומי</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>שבועי</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>חודשי</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>שנתי</translation>
    </message>
    <message>
        <source>%1 on %2 at %3</source>
        <translation>%1: %2 בשעה %3</translation>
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
        <translation>%1 בשנייה %2</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_HOURLY</comment>
        <translation>%1 בדקה %2</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_DAYLY</comment>
        <translation>%1 בשעה %2</translation>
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
        <translation>%1 ב־%2 בחודש בשעה %3</translation>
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
        <translation>&lt;אף פעם&gt;</translation>
    </message>
</context>
<context>
    <name>AlarmParamsDialog</name>
    <message>
        <source>Alarm...</source>
        <translation>התראה...</translation>
    </message>
    <message>
        <source>General</source>
        <translation>כללי</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>סוג:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>שם:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>סיומת</translation>
    </message>
    <message>
        <source>on the following days:</source>
        <translation>בימים הבאים:</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>ב׳</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>ג׳</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>ד׳</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>ה׳</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>ו׳</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>ש׳</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>א׳</translation>
    </message>
    <message>
        <source>Play sound:</source>
        <translation>השמעת צליל:</translation>
    </message>
    <message>
        <source>Choose sound file</source>
        <translation>בחירת קובץ צליל</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Preview sound</source>
        <translation>השמעה לדוגמה</translation>
    </message>
    <message>
        <source>Clear sound file</source>
        <translation>הסרת קובץ הצליל</translation>
    </message>
    <message>
        <source>Repeat the sound</source>
        <translation>חזרה על הצליל</translation>
    </message>
    <message>
        <source>Run command:</source>
        <translation>הרצת פקודה:</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>קידומת</translation>
    </message>
    <message>
        <source>Show message:</source>
        <translation>הצגת הודעה:</translation>
    </message>
    <message>
        <source>If more than … late, don&apos;t ring:</source>
        <translation>אם האיחור גדול מ־…, לא לצלצל:</translation>
    </message>
</context>
<context>
    <name>DayNames</name>
    <message>
        <source>Mon</source>
        <translation>ב׳</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>ג׳</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>ד׳</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>ה׳</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>ו׳</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>ש׳</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>א׳</translation>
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
        <translation>התראות</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;הוספה...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;עריכה</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;מחיקה</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;סגירה</translation>
    </message>
</context>
<context>
    <name>MissedAlarms</name>
    <message>
        <source>Missed while Dorvell was not running</source>
        <translation>התראות שהוחמצו כש־Dorvell לא פעל</translation>
    </message>
    <message numerus="yes">
        <source>%1, more than %n times, last %2</source>
        <translation>
            <numerusform>%1, יותר מפעם אחת, אחרונה: %2</numerusform>
            <numerusform>%1, יותר מ־%n פעמים, אחרונה: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n times, last %2</source>
        <translation>
            <numerusform>%1, פעם אחת, אחרונה: %2</numerusform>
            <numerusform>%1, %n פעמים, אחרונה: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, snoozed until %2</source>
        <translation>%1, נודניק עד %2</translation>
    </message>
    <message>
        <source>%1, due %2</source>
        <translation>%1, מועד: %2</translation>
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
        <translation>הודעה</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;סגירה</translation>
    </message>
    <message>
        <source>&amp;Snooze 5 mins...</source>
        <translation>&amp;נודניק 5 דקות...</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;עוד...</translation>
    </message>
</context>
<context>
    <name>SnoozeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>תיבת דו־שיח</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;נודניק</translation>
    </message>
    <message>
        <source>Snooze time:</source>
        <translation>זמן נודניק:</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmBus</name>
    <message>
        <source>the alarms could not be offered on the session bus</source>
        <translation>לא ניתן היה להציע את ההתראות באפיק ההפעלה</translation>
    </message>
    <message>
        <source>the bus name %1 is taken</source>
        <translation>שם האפיק %1 תפוס</translation>
    </message>
    <message>
        <source>the bus name %1 is taken by another program; this one is reached as %2</source>
        <translation>שם האפיק %1 תפוס בידי תוכנית אחרת; לתוכנית זו מגיעים בשם %2</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmCommands</name>
    <message>
        <source>the alarms could not be written to the settings file</source>
        <translation>לא ניתן היה לכתוב את ההתראות לקובץ ההגדרות</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>פקודה לא ידועה „%1”</translation>
    </message>
    <message>
        <source>%1 needs the id of an alarm</source>
        <translation>%1 צריכה מזהה של התראה</translation>
    </message>
    <message>
        <source>%1 takes no id</source>
        <translation>%1 לא מקבלת מזהה</translation>
    </message>
    <message>
        <source>snooze needs a number of minutes from 1 to %1</source>
        <translation>snooze צריכה מספר דקות מ־1 עד %1</translation>
    </message>
    <message>
        <source>%1 takes no alarm fields</source>
        <translation>%1 לא מקבלת שדות של התראה</translation>
    </message>
    <message>
        <source>No alarm will ring.</source>
        <translation>אף התראה לא תצלצל.</translation>
    </message>
    <message>
        <source>no alarm has the id &quot;%1&quot;</source>
        <translation>אין התראה עם המזהה „%1”</translation>
    </message>
    <message>
        <source>the alarm &quot;%1&quot; is not ringing</source>
        <translation>ההתראה „%1” לא מצלצלת</translation>
    </message>
    <message>
        <source>snooze needs a number of seconds from 1 to %1</source>
        <translation>snooze צריך מספר שניות מ־1 עד %1</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFields</name>
    <message>
        <source>%1 must be text</source>
        <translation>%1 חייב להיות טקסט</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 ארוך מ־%2 תווים</translation>
    </message>
    <message>
        <source>weekdays must be text such as &quot;mon,wed,fri&quot;</source>
        <translation>weekdays חייב להיות טקסט כמו „mon,wed,fri”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a weekday (mon, tue, wed, thu, fri, sat, sun)</source>
        <translation>„%1” אינו יום בשבוע (mon, tue, wed, thu, fri, sat, sun)</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>שדה לא ידוע „%1”</translation>
    </message>
    <message>
        <source>enabled must be true or false</source>
        <translation>enabled חייב להיות true או false</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot; (once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</source>
        <translation>סוג לא ידוע „%1” (once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</translation>
    </message>
    <message>
        <source>a countdown takes --in and no --time</source>
        <translation>ספירה לאחור מקבלת --in ולא --time</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a duration such as 90s, 25m or 1h30m, longer than none and at most 9999h</source>
        <translation>„%1” אינו משך כמו 90s, 25m או 1h30m, ארוך מאפס ולכל היותר 9999h</translation>
    </message>
    <message>
        <source>--in is for a countdown only</source>
        <translation>--in מיועד לספירה לאחור בלבד</translation>
    </message>
    <message>
        <source>a %1 alarm needs --time</source>
        <translation>התראה מסוג %1 צריכה --time</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time such as 07:30 or 2027-01-05T07:30</source>
        <translation>„%1” אינה שעה כמו 07:30 או 2027-01-05T07:30</translation>
    </message>
    <message>
        <source>%1 does not exist on this computer&apos;s clock: the clocks skip it</source>
        <translation>%1 לא קיימת בשעון של המחשב הזה: השעון מדלג עליה</translation>
    </message>
    <message>
        <source>%1 has passed</source>
        <translation>%1 כבר עבר</translation>
    </message>
    <message>
        <source>weekdays are for a weekly alarm only</source>
        <translation>ימים בשבוע מיועדים להתראה שבועית בלבד</translation>
    </message>
    <message>
        <source>a weekly alarm needs --weekdays, such as mon,wed,fri</source>
        <translation>התראה שבועית צריכה --weekdays, למשל mon,wed,fri</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is a folder</source>
        <translation>הצליל „%1” הוא תיקייה</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is not a file</source>
        <translation>הצליל „%1” אינו קובץ</translation>
    </message>
    <message>
        <source>%1 must be one of %2 minutes</source>
        <translation>%1 חייב להיות אחד מ־%2 דקות</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFormat</name>
    <message>
        <source>ringing</source>
        <translation>מצלצלת</translation>
    </message>
    <message>
        <source>never</source>
        <translation>אף פעם</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>no</source>
        <translation>לא</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>מזהה</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>פעיל</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>סוג</translation>
    </message>
    <message>
        <source>NEXT RUN</source>
        <translation>ההתראה הבאה</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>id</source>
        <translation>מזהה</translation>
    </message>
    <message>
        <source>name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>סוג</translation>
    </message>
    <message>
        <source>time</source>
        <translation>שעה</translation>
    </message>
    <message>
        <source>weekdays</source>
        <translation>ימים בשבוע</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>פעיל</translation>
    </message>
    <message>
        <source>next run</source>
        <translation>ההתראה הבאה</translation>
    </message>
    <message>
        <source>message</source>
        <translation>הודעה</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>צליל</translation>
    </message>
    <message>
        <source>command</source>
        <translation>פקודה</translation>
    </message>
    <message>
        <source>repeat sound minutes</source>
        <translation>דקות חזרה על הצליל</translation>
    </message>
    <message>
        <source>late limit minutes</source>
        <translation>דקות מגבלת איחור</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmParamsDialog</name>
    <message>
        <source>Run after</source>
        <translation>הפעלה בעוד</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_COUNTDOWN</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>Run once at</source>
        <translation>הפעלה בתאריך</translation>
    </message>
    <message>
        <source>dd.MM.yyyy hh:mm:ss</source>
        <translation>dd.MM.yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MINUTELY</comment>
        <translation>הפעלה בשנייה</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>seconds every minute</source>
        <translation>של כל דקה</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_HOURLY</comment>
        <translation>הפעלה בדקה</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>every hour</source>
        <translation>של כל שעה</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_DAYLY</comment>
        <translation>הפעלה בשעה</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_DAYLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>כל יום</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>הפעלה בשעה</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>כל שבוע</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MONTHLY</comment>
        <translation>הפעלה ביום</translation>
    </message>
    <message>
        <source>dd hh:mm:ss</source>
        <translation>dd hh:mm:ss</translation>
    </message>
    <message>
        <source>every month</source>
        <translation>של כל חודש</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_ANNUALLY</comment>
        <translation>הפעלה בתאריך</translation>
    </message>
    <message>
        <source>dd.MM hh:mm:ss</source>
        <translation>dd.MM hh:mm:ss</translation>
    </message>
    <message>
        <source>every year</source>
        <translation>של כל שנה</translation>
    </message>
    <message>
        <source>Open Audio File...</source>
        <translation>פתיחת קובץ שמע...</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;All Files (*.*)</source>
        <translation>קובצי שמע (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;כל הקבצים (*.*)</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>השמעה פעם אחת</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 1 minute</source>
        <translation>חזרה עד למענה, דקה אחת לכל היותר</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 5 minutes</source>
        <translation>חזרה עד למענה, 5 דקות לכל היותר</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 10 minutes</source>
        <translation>חזרה עד למענה, 10 דקות לכל היותר</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 15 minutes</source>
        <translation>חזרה עד למענה, 15 דקות לכל היותר</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 30 minutes</source>
        <translation>חזרה עד למענה, 30 דקות לכל היותר</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 60 minutes</source>
        <translation>חזרה עד למענה, 60 דקות לכל היותר</translation>
    </message>
    <message>
        <source>never</source>
        <translation>אף פעם</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 דקות</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 דקות</translation>
    </message>
    <message>
        <source>1 h</source>
        <translation>שעה אחת</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>יום אחד</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandClient</name>
    <message>
        <source>the program running for &quot;%1&quot; gave no answer</source>
        <translation>התוכנית שפועלת עבור „%1” לא ענתה</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandLine</name>
    <message>
        <source>An alarm clock in the system tray. Its alarms are kept in dorvell.ini in the folder it is started from.
Started again for the same folder, it opens the list of the program already running instead of starting a second one.</source>
        <translation>שעון מעורר במגש המערכת. ההתראות שלו נשמרות בקובץ dorvell.ini בתיקייה שממנה הוא מופעל.
כשהוא מופעל שוב עבור אותה תיקייה, הוא פותח את הרשימה של התוכנית שכבר פועלת במקום להפעיל תוכנית שנייה.</translation>
    </message>
    <message>
        <source>Open the alarm list at once, not only the tray icon.</source>
        <translation>לפתוח מיד את רשימת ההתראות, לא רק את הסמל במגש.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>טקסט</translation>
    </message>
    <message>
        <source>add: the alarm&apos;s name.</source>
        <translation>add: שם ההתראה.</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>סוג</translation>
    </message>
    <message>
        <source>add: once, countdown, minutely, hourly, daily (the default), weekly, monthly or yearly.</source>
        <translation>add: once, countdown, minutely, hourly, daily (ברירת המחדל), weekly, monthly או yearly.</translation>
    </message>
    <message>
        <source>time</source>
        <translation>שעה</translation>
    </message>
    <message>
        <source>add: when it rings, in ISO 8601: 07:30, 07:30:15, 2027-01-05T07:30 or with an offset, 2027-01-05T07:30+01:00.</source>
        <translation>add: מתי היא מצלצלת, ב־ISO 8601: 07:30, 07:30:15, 2027-01-05T07:30 או עם הפרש שעות, 2027-01-05T07:30+01:00.</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>משך</translation>
    </message>
    <message>
        <source>add: a countdown that rings after this long: 90s, 25m, 1h30m.</source>
        <translation>add: ספירה לאחור שמצלצלת אחרי זמן כזה: 90s, 25m, 1h30m.</translation>
    </message>
    <message>
        <source>days</source>
        <translation>ימים</translation>
    </message>
    <message>
        <source>add: the days of a weekly alarm: mon,tue,wed,thu,fri,sat,sun.</source>
        <translation>add: הימים של התראה שבועית: mon,tue,wed,thu,fri,sat,sun.</translation>
    </message>
    <message>
        <source>add: the message of its ring window.</source>
        <translation>add: ההודעה בחלון הצלצול שלה.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>קובץ</translation>
    </message>
    <message>
        <source>add: the sound file it plays.</source>
        <translation>add: קובץ הצליל שהיא משמיעה.</translation>
    </message>
    <message>
        <source>command line</source>
        <translation>שורת פקודה</translation>
    </message>
    <message>
        <source>add: the command line it runs.</source>
        <translation>add: שורת הפקודה שהיא מריצה.</translation>
    </message>
    <message>
        <source>Try &apos;dorvell --help&apos;.</source>
        <translation>נסו „dorvell --help”.</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>פקודה לא ידועה „%1”</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 לא מקבלת ארגומנטים</translation>
    </message>
    <message>
        <source>%1 takes the id of an alarm</source>
        <translation>%1 מקבלת מזהה של התראה</translation>
    </message>
    <message>
        <source>snooze takes the id of an alarm and a number of minutes</source>
        <translation>snooze מקבלת מזהה של התראה ומספר דקות</translation>
    </message>
    <message>
        <source>Commands for scripts, carried out by the program running for the settings file, or on the file when none runs:
  add [--name ...] (--time TIME | --in DURATION)  prints the new alarm&apos;s id
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (a ringing alarm)
Exit status: 0 done, 1 failed, 2 usage error, 3 no such alarm.</source>
        <translation>פקודות לסקריפטים, שהתוכנית שפועלת עבור קובץ ההגדרות מבצעת, או שפועלות על הקובץ עצמו כשאף תוכנית לא פועלת:
  add [--name ...] (--time TIME | --in DURATION)  מדפיסה את המזהה של ההתראה החדשה
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (התראה שמצלצלת)
קוד יציאה: 0 בוצע, 1 נכשל, 2 שימוש שגוי, 3 אין התראה כזו.</translation>
    </message>
    <message>
        <source>Keep the alarms in this file instead of dorvell.ini in the working folder.</source>
        <translation>לשמור את ההתראות בקובץ הזה במקום ב־dorvell.ini שבתיקיית העבודה.</translation>
    </message>
    <message>
        <source>list, show, next: answer in JSON (see the manual page).</source>
        <translation>list, show, next: תשובה ב־JSON (ראו את דף העזרה).</translation>
    </message>
    <message>
        <source>add: the alarm starts switched off.</source>
        <translation>add: ההתראה מתחילה כבויה.</translation>
    </message>
    <message>
        <source>A command for the alarms (see above); none starts the alarm clock.</source>
        <translation>פקודה להתראות (ראו למעלה); בלי פקודה השעון המעורר מופעל.</translation>
    </message>
    <message>
        <source>--settings needs the name of a file</source>
        <translation>--settings צריך שם של קובץ</translation>
    </message>
    <message>
        <source>--%1 is an option of a command such as add or list</source>
        <translation>--%1 היא אפשרות של פקודה כמו add או list</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>דקות</translation>
    </message>
    <message>
        <source>add: repeat the sound until the ring is answered, for at most 1, 5, 10, 15, 30 or 60 minutes; 0 (the default) plays it once.</source>
        <translation>add: חזרה על הצליל עד שעונים להתראה, לכל היותר 1, 5, 10, 15, 30 או 60 דקות; 0 (ברירת המחדל) מנגן אותו פעם אחת.</translation>
    </message>
    <message>
        <source>add: do not ring when more than 5, 30, 60 or 1440 minutes late; 0 (the default) rings however late.</source>
        <translation>add: לא לצלצל באיחור של יותר מ־5, 30, 60 או 1440 דקות; 0 (ברירת המחדל) מצלצל בכל איחור.</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandProtocol</name>
    <message>
        <source>the request is not a command of the right shape</source>
        <translation>הבקשה אינה פקודה בצורה הנכונה</translation>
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
        <translation>&amp;הצגת ההתראות</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>י&amp;ציאה</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>הוחמצה: %1</translation>
    </message>
</context>
<context>
    <name>dorvell::MainWidget</name>
    <message>
        <source>On</source>
        <translation>פעיל</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>סוג</translation>
    </message>
    <message>
        <source>Next Run</source>
        <translation>ההתראה הבאה</translation>
    </message>
    <message>
        <source>No alarms yet. Press %1 or the + key to set your first alarm.</source>
        <translation>אין עדיין התראות. יש ללחוץ על %1 או על המקש + כדי לקבוע את ההתראה הראשונה.</translation>
    </message>
    <message>
        <source>&lt;running&gt;</source>
        <translation>&lt;מצלצל&gt;</translation>
    </message>
    <message>
        <source>&lt;never&gt;</source>
        <translation>&lt;אף פעם&gt;</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 בשעה %2</translation>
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
        <translation>ההתראות לא נשמרו</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Changes made since the last successful save are lost when the program ends.</source>
        <translation>לא ניתן היה לכתוב את ההתראות אל „%1”. שינויים שנעשו מאז השמירה המוצלחת האחרונה יאבדו עם סגירת התוכנית.</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Your changes are kept and will be saved the next time this list is closed.</source>
        <translation>לא ניתן היה לכתוב את ההתראות אל „%1”. השינויים שלך נשמרים וייכתבו בפעם הבאה שרשימה זו תיסגר.</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>הוחמצה: %1</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>מחשב זה לא יתעורר להתראות בזמן שהוא במצב שינה</translation>
    </message>
</context>
<context>
    <name>dorvell::OutputCheck</name>
    <message>
        <source>The sound output is muted</source>
        <translation>פלט השמע מושתק</translation>
    </message>
    <message>
        <source>The sound output is at %1 % volume</source>
        <translation>עוצמת פלט השמע היא %1%</translation>
    </message>
    <message>
        <source>There is no sound output</source>
        <translation>אין פלט שמע</translation>
    </message>
</context>
<context>
    <name>dorvell::RingNotification</name>
    <message>
        <source>Show the alarm</source>
        <translation>הצגת ההתראה</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
</context>
<context>
    <name>dorvell::RingWidget</name>
    <message>
        <source>Snooze 10 minutes...</source>
        <translation>נודניק 10 דקות...</translation>
    </message>
    <message>
        <source>Snooze 15 minutes...</source>
        <translation>נודניק 15 דקות...</translation>
    </message>
    <message>
        <source>Snooze 30 minutes...</source>
        <translation>נודניק 30 דקות...</translation>
    </message>
    <message>
        <source>Snooze 60 minutes...</source>
        <translation>נודניק 60 דקות...</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>עוד...</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; could not be played: %2</source>
        <translation>לא ניתן היה להשמיע את קובץ הצליל „%1”: %2</translation>
    </message>
    <message>
        <source>Not answered since %1</source>
        <translation>לא נענתה מאז %1</translation>
    </message>
    <message>
        <source>Due at %1 — %2 late</source>
        <translation>מועד: %1 — באיחור של %2</translation>
    </message>
</context>
<context>
    <name>dorvell::SettingsFile</name>
    <message>
        <source>%1 more</source>
        <translation>ועוד %1</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read and were left out; the original file is kept as &quot;%3&quot;</source>
        <translation>לא ניתן היה לקרוא את הערכים של %1 ב־„%2” והם הושמטו; הקובץ המקורי נשמר בשם „%3”</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); the settings are read without them, and changes are saved to the file once it can be rewritten</source>
        <translation>לא ניתן היה לקרוא את הערכים של %1 ב־„%2”, ולא ניתן היה לכתוב את הקובץ מחדש בלעדיהם (%3); ההגדרות נקראות בלעדיהם, והשינויים יישמרו בקובץ ברגע שניתן יהיה לכתוב אותו מחדש</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and neither the file nor a copy could be written without them (%3; %4); the program starts without its settings</source>
        <translation>לא ניתן היה לקרוא את הערכים של %1 ב־„%2”, ולא ניתן היה לכתוב בלעדיהם לא את הקובץ ולא עותק שלו (%3; %4); התוכנית מופעלת ללא ההגדרות שלה</translation>
    </message>
    <message>
        <source>no copy could be made: %1</source>
        <translation>לא ניתן היה ליצור עותק: %1</translation>
    </message>
    <message>
        <source>no free name for a copy</source>
        <translation>אין שם פנוי לעותק</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>תוכנית אחרת מחזיקה בנעילה שלו</translation>
    </message>
    <message>
        <source>no lock file could be made beside it</source>
        <translation>לא ניתן היה ליצור קובץ נעילה לצדו</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); it is read again once it can be</source>
        <translation>לא ניתן היה לקרוא את הערכים של %1 ב־„%2”, ולא ניתן היה לכתוב את הקובץ מחדש בלעדיהם (%3); הוא ייקרא שוב ברגע שניתן יהיה</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>צינור בעל שם</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>תיקייה</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>שקע</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>התקן</translation>
    </message>
    <message>
        <source>something else</source>
        <translation>משהו אחר</translation>
    </message>
    <message>
        <source>the settings file &quot;%1&quot; is %2, not a regular file</source>
        <translation>קובץ ההגדרות &quot;%1&quot; הוא %2, לא קובץ רגיל</translation>
    </message>
    <message>
        <source>%1: it is not read again, and the alarms are not saved until it is a file again</source>
        <translation>%1: הוא לא ייקרא שוב, וההתראות לא יישמרו עד שיהיה שוב קובץ</translation>
    </message>
</context>
<context>
    <name>dorvell::SingleInstance</name>
    <message>
        <source>the folder of &quot;%1&quot; cannot be resolved</source>
        <translation>לא ניתן לקבוע את התיקייה של „%1”</translation>
    </message>
    <message>
        <source>the lock file &quot;%1&quot; cannot be made</source>
        <translation>לא ניתן ליצור את קובץ הנעילה „%1”</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; does not answer (lock file &quot;%2&quot;)</source>
        <translation>התוכנית שפועלת עבור „%1” אינה מגיבה (קובץ נעילה „%2”)</translation>
    </message>
    <message>
        <source>the runtime folder &quot;%1&quot; is missing or not writable</source>
        <translation>תיקיית זמן הריצה „%1” חסרה או שאין הרשאת כתיבה אליה</translation>
    </message>
    <message>
        <source>cannot listen on &quot;%1&quot;: %2</source>
        <translation>לא ניתן להאזין ב־„%1”: %2</translation>
    </message>
    <message>
        <source>dorvell: already running for &quot;%1&quot;; its alarm list is shown.</source>
        <translation>dorvell: כבר פועלת עבור „%1”; רשימת ההתראות שלה מוצגת.</translation>
    </message>
    <message>
        <source>cannot guard against a second program on this settings file: %1</source>
        <translation>לא ניתן למנוע מתוכנית שנייה להשתמש בקובץ ההגדרות הזה: %1</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; did not answer the command</source>
        <translation>התוכנית שפועלת עבור „%1” לא ענתה לפקודה</translation>
    </message>
</context>
<context>
    <name>dorvell::Sound</name>
    <message>
        <source>the sound system gave no reason</source>
        <translation>מערכת הצליל לא מסרה סיבה</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>הקובץ אינו קיים</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>זו תיקייה, לא קובץ</translation>
    </message>
    <message>
        <source>it is a named pipe, a device or a socket, not a regular file</source>
        <translation>זה צינור בעל שם, התקן או שקע, לא קובץ רגיל</translation>
    </message>
    <message>
        <source>there is no audio output (no sound server and no sound card)</source>
        <translation>אין פלט שמע (אין שרת שמע ואין כרטיס קול)</translation>
    </message>
</context>
<context>
    <name>dorvell::TrayToolTip</name>
    <message numerus="yes">
        <source>%n d</source>
        <comment>days</comment>
        <translation>
            <numerusform>יום אחד</numerusform>
            <numerusform>%n ימים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <comment>hours</comment>
        <translation>
            <numerusform>שעה אחת</numerusform>
            <numerusform>%n שעות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <comment>minutes</comment>
        <translation>
            <numerusform>דקה אחת</numerusform>
            <numerusform>%n דקות</numerusform>
        </translation>
    </message>
    <message>
        <source>Next: %1 — %2 %3, in %4</source>
        <translation>הבאה: %1 — %2 %3, בעוד %4</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>לא נקבעה התראה</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>מחשב זה לא יתעורר להתראות בזמן שהוא במצב שינה</translation>
    </message>
</context>
</TS>
