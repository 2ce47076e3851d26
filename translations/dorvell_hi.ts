<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>Alarm</name>
    <message>
        <source>Countdown</source>
        <translation>उलटी गिनती</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>एक बार</translation>
    </message>
    <message>
        <source>Minutely</source>
        <translation>हर मिनट</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>हर घंटे</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>प्रतिदिन</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>साप्ताहिक</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>मासिक</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>वार्षिक</translation>
    </message>
    <message>
        <source>%1 on %2 at %3</source>
        <translation>%1, %2 को %3 बजे</translation>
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
        <translation>%1, %2वें सेकंड पर</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_HOURLY</comment>
        <translation>%1, %2 पर</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_DAYLY</comment>
        <translation>%1, %2 बजे</translation>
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
        <translation>%1, महीने की %2 तारीख को %3 बजे</translation>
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
        <translation>&lt;कभी नहीं&gt;</translation>
    </message>
</context>
<context>
    <name>AlarmParamsDialog</name>
    <message>
        <source>Alarm...</source>
        <translation>अलार्म...</translation>
    </message>
    <message>
        <source>General</source>
        <translation>सामान्य</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>प्रकार:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>नाम:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>प्रत्यय</translation>
    </message>
    <message>
        <source>on the following days:</source>
        <translation>इन दिनों में:</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>सो</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>मं</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>बु</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>गु</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>शु</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>श</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>र</translation>
    </message>
    <message>
        <source>Play sound:</source>
        <translation>ध्वनि बजाएँ:</translation>
    </message>
    <message>
        <source>Choose sound file</source>
        <translation>ध्वनि फ़ाइल चुनें</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Preview sound</source>
        <translation>ध्वनि सुनें</translation>
    </message>
    <message>
        <source>Clear sound file</source>
        <translation>ध्वनि फ़ाइल हटाएँ</translation>
    </message>
    <message>
        <source>Repeat the sound</source>
        <translation>ध्वनि दोहराएँ</translation>
    </message>
    <message>
        <source>Run command:</source>
        <translation>कमांड चलाएँ:</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>उपसर्ग</translation>
    </message>
    <message>
        <source>Show message:</source>
        <translation>संदेश दिखाएँ:</translation>
    </message>
    <message>
        <source>If more than … late, don&apos;t ring:</source>
        <translation>यदि … से अधिक देर हो, तो न बजाएँ:</translation>
    </message>
</context>
<context>
    <name>DayNames</name>
    <message>
        <source>Mon</source>
        <translation>सोम</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>मंगल</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>बुध</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>गुरु</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>शुक्र</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>शनि</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>रवि</translation>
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
        <translation>अलार्म</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>जोड़ें(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>संपादित करें(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>मिटाएँ(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>बंद करें(&amp;C)</translation>
    </message>
</context>
<context>
    <name>MissedAlarms</name>
    <message>
        <source>Missed while Dorvell was not running</source>
        <translation>Dorvell के न चलने के दौरान छूटे अलार्म</translation>
    </message>
    <message numerus="yes">
        <source>%1, more than %n times, last %2</source>
        <translation>
            <numerusform>%1, %n से अधिक बार, अंतिम %2</numerusform>
            <numerusform>%1, %n से अधिक बार, अंतिम %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n times, last %2</source>
        <translation>
            <numerusform>%1, %n बार, अंतिम %2</numerusform>
            <numerusform>%1, %n बार, अंतिम %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, snoozed until %2</source>
        <translation>%1, %2 तक स्नूज़</translation>
    </message>
    <message>
        <source>%1, due %2</source>
        <translation>%1, निर्धारित समय %2</translation>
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
        <translation>संदेश</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>बंद करें(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Snooze 5 mins...</source>
        <translation>5 मिनट स्नूज़ करें(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>और(&amp;M)...</translation>
    </message>
</context>
<context>
    <name>SnoozeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>संवाद</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>स्नूज़(&amp;S)</translation>
    </message>
    <message>
        <source>Snooze time:</source>
        <translation>स्नूज़ अवधि:</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmBus</name>
    <message>
        <source>the alarms could not be offered on the session bus</source>
        <translation>अलार्म सत्र बस पर उपलब्ध नहीं कराए जा सके</translation>
    </message>
    <message>
        <source>the bus name %1 is taken</source>
        <translation>बस नाम %1 पहले से लिया हुआ है</translation>
    </message>
    <message>
        <source>the bus name %1 is taken by another program; this one is reached as %2</source>
        <translation>बस नाम %1 किसी अन्य प्रोग्राम ने ले रखा है; यह प्रोग्राम %2 के रूप में उपलब्ध है</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmCommands</name>
    <message>
        <source>the alarms could not be written to the settings file</source>
        <translation>अलार्म सेटिंग्स फ़ाइल में नहीं लिखे जा सके</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>अज्ञात कमांड “%1”</translation>
    </message>
    <message>
        <source>%1 needs the id of an alarm</source>
        <translation>%1 को किसी अलार्म की ID चाहिए</translation>
    </message>
    <message>
        <source>%1 takes no id</source>
        <translation>%1 कोई ID नहीं लेता</translation>
    </message>
    <message>
        <source>snooze needs a number of minutes from 1 to %1</source>
        <translation>snooze को 1 से %1 तक मिनटों की संख्या चाहिए</translation>
    </message>
    <message>
        <source>%1 takes no alarm fields</source>
        <translation>%1 अलार्म के फ़ील्ड नहीं लेता</translation>
    </message>
    <message>
        <source>No alarm will ring.</source>
        <translation>कोई अलार्म नहीं बजेगा।</translation>
    </message>
    <message>
        <source>no alarm has the id &quot;%1&quot;</source>
        <translation>किसी अलार्म की ID “%1” नहीं है</translation>
    </message>
    <message>
        <source>the alarm &quot;%1&quot; is not ringing</source>
        <translation>अलार्म “%1” नहीं बज रहा है</translation>
    </message>
    <message>
        <source>snooze needs a number of seconds from 1 to %1</source>
        <translation>snooze को 1 से %1 तक सेकंड की संख्या चाहिए</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFields</name>
    <message>
        <source>%1 must be text</source>
        <translation>%1 पाठ होना चाहिए</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 %2 वर्णों से लंबा है</translation>
    </message>
    <message>
        <source>weekdays must be text such as &quot;mon,wed,fri&quot;</source>
        <translation>weekdays “mon,wed,fri” जैसा पाठ होना चाहिए</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a weekday (mon, tue, wed, thu, fri, sat, sun)</source>
        <translation>“%1” सप्ताह का दिन नहीं है (mon, tue, wed, thu, fri, sat, sun)</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>अज्ञात फ़ील्ड “%1”</translation>
    </message>
    <message>
        <source>enabled must be true or false</source>
        <translation>enabled true या false होना चाहिए</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot; (once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</source>
        <translation>अज्ञात प्रकार “%1” (once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</translation>
    </message>
    <message>
        <source>a countdown takes --in and no --time</source>
        <translation>उलटी गिनती --in लेती है, --time नहीं</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a duration such as 90s, 25m or 1h30m, longer than none and at most 9999h</source>
        <translation>“%1” 90s, 25m या 1h30m जैसी अवधि नहीं है, जो शून्य से अधिक और अधिकतम 9999h हो</translation>
    </message>
    <message>
        <source>--in is for a countdown only</source>
        <translation>--in केवल उलटी गिनती के लिए है</translation>
    </message>
    <message>
        <source>a %1 alarm needs --time</source>
        <translation>%1 प्रकार के अलार्म को --time चाहिए</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time such as 07:30 or 2027-01-05T07:30</source>
        <translation>“%1” 07:30 या 2027-01-05T07:30 जैसा समय नहीं है</translation>
    </message>
    <message>
        <source>%1 does not exist on this computer&apos;s clock: the clocks skip it</source>
        <translation>%1 इस कंप्यूटर की घड़ी पर मौजूद नहीं है: घड़ी इसे छोड़ देती है</translation>
    </message>
    <message>
        <source>%1 has passed</source>
        <translation>%1 बीत चुका है</translation>
    </message>
    <message>
        <source>weekdays are for a weekly alarm only</source>
        <translation>सप्ताह के दिन केवल साप्ताहिक अलार्म के लिए हैं</translation>
    </message>
    <message>
        <source>a weekly alarm needs --weekdays, such as mon,wed,fri</source>
        <translation>साप्ताहिक अलार्म को --weekdays चाहिए, जैसे mon,wed,fri</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is a folder</source>
        <translation>ध्वनि “%1” एक फ़ोल्डर है</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is not a file</source>
        <translation>ध्वनि “%1” फ़ाइल नहीं है</translation>
    </message>
    <message>
        <source>%1 must be one of %2 minutes</source>
        <translation>%1 को %2 मिनट में से एक होना चाहिए</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFormat</name>
    <message>
        <source>ringing</source>
        <translation>बज रहा है</translation>
    </message>
    <message>
        <source>never</source>
        <translation>कभी नहीं</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>no</source>
        <translation>नहीं</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>चालू</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>NEXT RUN</source>
        <translation>अगला अलार्म</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>time</source>
        <translation>समय</translation>
    </message>
    <message>
        <source>weekdays</source>
        <translation>सप्ताह के दिन</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>चालू</translation>
    </message>
    <message>
        <source>next run</source>
        <translation>अगला अलार्म</translation>
    </message>
    <message>
        <source>message</source>
        <translation>संदेश</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>ध्वनि</translation>
    </message>
    <message>
        <source>command</source>
        <translation>कमांड</translation>
    </message>
    <message>
        <source>repeat sound minutes</source>
        <translation>ध्वनि दोहराने के मिनट</translation>
    </message>
    <message>
        <source>late limit minutes</source>
        <translation>देरी सीमा के मिनट</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmParamsDialog</name>
    <message>
        <source>Run after</source>
        <translation>इतनी देर बाद बजाएँ</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_COUNTDOWN</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>Run once at</source>
        <translation>एक बार बजाएँ</translation>
    </message>
    <message>
        <source>dd.MM.yyyy hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MINUTELY</comment>
        <translation>हर मिनट के सेकंड</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>seconds every minute</source>
        <translation>पर बजाएँ</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_HOURLY</comment>
        <translation>हर घंटे</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>every hour</source>
        <translation>पर बजाएँ</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_DAYLY</comment>
        <translation>हर दिन</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_DAYLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>बजे बजाएँ</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>हर सप्ताह</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>बजे बजाएँ</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MONTHLY</comment>
        <translation>हर महीने</translation>
    </message>
    <message>
        <source>dd hh:mm:ss</source>
        <translation>dd hh:mm:ss</translation>
    </message>
    <message>
        <source>every month</source>
        <translation>को बजाएँ</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_ANNUALLY</comment>
        <translation>हर साल</translation>
    </message>
    <message>
        <source>dd.MM hh:mm:ss</source>
        <translation>dd/MM hh:mm:ss</translation>
    </message>
    <message>
        <source>every year</source>
        <translation>को बजाएँ</translation>
    </message>
    <message>
        <source>Open Audio File...</source>
        <translation>ऑडियो फ़ाइल खोलें...</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;All Files (*.*)</source>
        <translation>ऑडियो फ़ाइलें (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;सभी फ़ाइलें (*.*)</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>एक बार बजाएँ</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 1 minute</source>
        <translation>उत्तर मिलने तक दोहराएँ, अधिकतम 1 मिनट</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 5 minutes</source>
        <translation>उत्तर मिलने तक दोहराएँ, अधिकतम 5 मिनट</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 10 minutes</source>
        <translation>उत्तर मिलने तक दोहराएँ, अधिकतम 10 मिनट</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 15 minutes</source>
        <translation>उत्तर मिलने तक दोहराएँ, अधिकतम 15 मिनट</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 30 minutes</source>
        <translation>उत्तर मिलने तक दोहराएँ, अधिकतम 30 मिनट</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 60 minutes</source>
        <translation>उत्तर मिलने तक दोहराएँ, अधिकतम 60 मिनट</translation>
    </message>
    <message>
        <source>never</source>
        <translation>कभी नहीं</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 मिनट</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 मिनट</translation>
    </message>
    <message>
        <source>1 h</source>
        <translation>1 घंटा</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 दिन</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandClient</name>
    <message>
        <source>the program running for &quot;%1&quot; gave no answer</source>
        <translation>“%1” के लिए चल रहे प्रोग्राम ने कोई उत्तर नहीं दिया</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandLine</name>
    <message>
        <source>An alarm clock in the system tray. Its alarms are kept in dorvell.ini in the folder it is started from.
Started again for the same folder, it opens the list of the program already running instead of starting a second one.</source>
        <translation>सिस्टम ट्रे में एक अलार्म घड़ी। इसके अलार्म उसी फ़ोल्डर की dorvell.ini में रखे जाते हैं जहाँ से इसे शुरू किया जाता है।
उसी फ़ोल्डर के लिए दोबारा शुरू करने पर यह दूसरा प्रोग्राम शुरू करने के बजाय पहले से चल रहे प्रोग्राम की सूची खोलता है।</translation>
    </message>
    <message>
        <source>Open the alarm list at once, not only the tray icon.</source>
        <translation>अलार्म सूची तुरंत खोलें, केवल आइकन नहीं।</translation>
    </message>
    <message>
        <source>text</source>
        <translation>पाठ</translation>
    </message>
    <message>
        <source>add: the alarm&apos;s name.</source>
        <translation>add: अलार्म का नाम।</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>add: once, countdown, minutely, hourly, daily (the default), weekly, monthly or yearly.</source>
        <translation>add: once, countdown, minutely, hourly, daily (डिफ़ॉल्ट), weekly, monthly या yearly।</translation>
    </message>
    <message>
        <source>time</source>
        <translation>समय</translation>
    </message>
    <message>
        <source>add: when it rings, in ISO 8601: 07:30, 07:30:15, 2027-01-05T07:30 or with an offset, 2027-01-05T07:30+01:00.</source>
        <translation>add: यह कब बजता है, ISO 8601 में: 07:30, 07:30:15, 2027-01-05T07:30 या ऑफ़सेट के साथ, 2027-01-05T07:30+01:00।</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>अवधि</translation>
    </message>
    <message>
        <source>add: a countdown that rings after this long: 90s, 25m, 1h30m.</source>
        <translation>add: उलटी गिनती जो इतने समय बाद बजती है: 90s, 25m, 1h30m।</translation>
    </message>
    <message>
        <source>days</source>
        <translation>दिन</translation>
    </message>
    <message>
        <source>add: the days of a weekly alarm: mon,tue,wed,thu,fri,sat,sun.</source>
        <translation>add: साप्ताहिक अलार्म के दिन: mon,tue,wed,thu,fri,sat,sun।</translation>
    </message>
    <message>
        <source>add: the message of its ring window.</source>
        <translation>add: इसकी अलार्म विंडो का संदेश।</translation>
    </message>
    <message>
        <source>file</source>
        <translation>फ़ाइल</translation>
    </message>
    <message>
        <source>add: the sound file it plays.</source>
        <translation>add: वह ध्वनि फ़ाइल जो यह बजाता है।</translation>
    </message>
    <message>
        <source>command line</source>
        <translation>कमांड लाइन</translation>
    </message>
    <message>
        <source>add: the command line it runs.</source>
        <translation>add: वह कमांड लाइन जो यह चलाता है।</translation>
    </message>
    <message>
        <source>Try &apos;dorvell --help&apos;.</source>
        <translation>“dorvell --help” आज़माएँ।</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>अज्ञात कमांड “%1”</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 कोई आर्ग्युमेंट नहीं लेता</translation>
    </message>
    <message>
        <source>%1 takes the id of an alarm</source>
        <translation>%1 किसी अलार्म की ID लेता है</translation>
    </message>
    <message>
        <source>snooze takes the id of an alarm and a number of minutes</source>
        <translation>snooze किसी अलार्म की ID और मिनटों की संख्या लेता है</translation>
    </message>
    <message>
        <source>Commands for scripts, carried out by the program running for the settings file, or on the file when none runs:
  add [--name ...] (--time TIME | --in DURATION)  prints the new alarm&apos;s id
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (a ringing alarm)
Exit status: 0 done, 1 failed, 2 usage error, 3 no such alarm.</source>
        <translation>स्क्रिप्ट के लिए कमांड, जिन्हें सेटिंग्स फ़ाइल के लिए चल रहा प्रोग्राम पूरा करता है, या कोई न चलने पर सीधे फ़ाइल पर चलते हैं:
  add [--name ...] (--time TIME | --in DURATION)  नए अलार्म की ID छापता है
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (बज रहा अलार्म)
निकास स्थिति: 0 पूरा, 1 विफल, 2 उपयोग त्रुटि, 3 ऐसा कोई अलार्म नहीं।</translation>
    </message>
    <message>
        <source>Keep the alarms in this file instead of dorvell.ini in the working folder.</source>
        <translation>अलार्म कार्य फ़ोल्डर की dorvell.ini के बजाय इस फ़ाइल में रखें।</translation>
    </message>
    <message>
        <source>list, show, next: answer in JSON (see the manual page).</source>
        <translation>list, show, next: JSON में उत्तर दें (मैनुअल पेज देखें)।</translation>
    </message>
    <message>
        <source>add: the alarm starts switched off.</source>
        <translation>add: अलार्म बंद स्थिति में शुरू होता है।</translation>
    </message>
    <message>
        <source>A command for the alarms (see above); none starts the alarm clock.</source>
        <translation>अलार्मों के लिए एक कमांड (ऊपर देखें); कोई कमांड न हो तो अलार्म घड़ी शुरू होती है।</translation>
    </message>
    <message>
        <source>--settings needs the name of a file</source>
        <translation>--settings को किसी फ़ाइल का नाम चाहिए</translation>
    </message>
    <message>
        <source>--%1 is an option of a command such as add or list</source>
        <translation>--%1 add या list जैसे किसी कमांड का विकल्प है</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>मिनट</translation>
    </message>
    <message>
        <source>add: repeat the sound until the ring is answered, for at most 1, 5, 10, 15, 30 or 60 minutes; 0 (the default) plays it once.</source>
        <translation>add: अलार्म का उत्तर मिलने तक ध्वनि दोहराएँ, अधिकतम 1, 5, 10, 15, 30 या 60 मिनट; 0 (डिफ़ॉल्ट) इसे एक बार बजाता है।</translation>
    </message>
    <message>
        <source>add: do not ring when more than 5, 30, 60 or 1440 minutes late; 0 (the default) rings however late.</source>
        <translation>add: 5, 30, 60 या 1440 मिनट से अधिक देर होने पर न बजे; 0 (डिफ़ॉल्ट) कितनी भी देर हो, बजता है।</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandProtocol</name>
    <message>
        <source>the request is not a command of the right shape</source>
        <translation>अनुरोध सही रूप का कमांड नहीं है</translation>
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
        <translation>अलार्म दिखाएँ(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>बाहर निकलें(&amp;Q)</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>छूटा: %1</translation>
    </message>
</context>
<context>
    <name>dorvell::MainWidget</name>
    <message>
        <source>On</source>
        <translation>चालू</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>Next Run</source>
        <translation>अगला अलार्म</translation>
    </message>
    <message>
        <source>No alarms yet. Press %1 or the + key to set your first alarm.</source>
        <translation>अभी कोई अलार्म नहीं है। पहला अलार्म लगाने के लिए “%1” या + कुंजी दबाएँ।</translation>
    </message>
    <message>
        <source>&lt;running&gt;</source>
        <translation>&lt;बज रहा है&gt;</translation>
    </message>
    <message>
        <source>&lt;never&gt;</source>
        <translation>&lt;कभी नहीं&gt;</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1, %2 बजे</translation>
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
        <translation>अलार्म सहेजे नहीं गए</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Changes made since the last successful save are lost when the program ends.</source>
        <translation>अलार्म “%1” में नहीं लिखे जा सके। पिछली बार सफलतापूर्वक सहेजने के बाद किए गए बदलाव प्रोग्राम बंद होने पर खो जाएँगे।</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Your changes are kept and will be saved the next time this list is closed.</source>
        <translation>अलार्म “%1” में नहीं लिखे जा सके। आपके बदलाव रखे गए हैं और अगली बार यह सूची बंद होने पर सहेजे जाएँगे।</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>छूटा: %1</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>यह कंप्यूटर स्लीप में रहते हुए अलार्म के लिए नहीं जागेगा</translation>
    </message>
</context>
<context>
    <name>dorvell::OutputCheck</name>
    <message>
        <source>The sound output is muted</source>
        <translation>ऑडियो आउटपुट म्यूट है</translation>
    </message>
    <message>
        <source>The sound output is at %1 % volume</source>
        <translation>ऑडियो आउटपुट का वॉल्यूम %1% है</translation>
    </message>
    <message>
        <source>There is no sound output</source>
        <translation>कोई ऑडियो आउटपुट नहीं है</translation>
    </message>
</context>
<context>
    <name>dorvell::RingNotification</name>
    <message>
        <source>Show the alarm</source>
        <translation>अलार्म दिखाएँ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
</context>
<context>
    <name>dorvell::RingWidget</name>
    <message>
        <source>Snooze 10 minutes...</source>
        <translation>10 मिनट स्नूज़ करें...</translation>
    </message>
    <message>
        <source>Snooze 15 minutes...</source>
        <translation>15 मिनट स्नूज़ करें...</translation>
    </message>
    <message>
        <source>Snooze 30 minutes...</source>
        <translation>30 मिनट स्नूज़ करें...</translation>
    </message>
    <message>
        <source>Snooze 60 minutes...</source>
        <translation>60 मिनट स्नूज़ करें...</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>और...</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; could not be played: %2</source>
        <translation>ध्वनि फ़ाइल “%1” नहीं बजाई जा सकी: %2</translation>
    </message>
    <message>
        <source>Not answered since %1</source>
        <translation>%1 से कोई उत्तर नहीं</translation>
    </message>
    <message>
        <source>Due at %1 — %2 late</source>
        <translation>निर्धारित समय %1 — %2 की देरी</translation>
    </message>
</context>
<context>
    <name>dorvell::SettingsFile</name>
    <message>
        <source>%1 more</source>
        <translation>%1 और</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read and were left out; the original file is kept as &quot;%3&quot;</source>
        <translation>“%2” में %1 के मान पढ़े नहीं जा सके और छोड़ दिए गए; मूल फ़ाइल “%3” नाम से रखी गई है</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); the settings are read without them, and changes are saved to the file once it can be rewritten</source>
        <translation>“%2” में %1 के मान पढ़े नहीं जा सके, और उनके बिना फ़ाइल दोबारा नहीं लिखी जा सकी (%3); सेटिंग्स उनके बिना पढ़ी जाती हैं, और फ़ाइल दोबारा लिखी जा सकते ही बदलाव उसमें सहेजे जाएँगे</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and neither the file nor a copy could be written without them (%3; %4); the program starts without its settings</source>
        <translation>“%2” में %1 के मान पढ़े नहीं जा सके, और उनके बिना न फ़ाइल लिखी जा सकी, न कोई प्रति (%3; %4); प्रोग्राम अपनी सेटिंग्स के बिना शुरू होता है</translation>
    </message>
    <message>
        <source>no copy could be made: %1</source>
        <translation>कोई प्रति नहीं बनाई जा सकी: %1</translation>
    </message>
    <message>
        <source>no free name for a copy</source>
        <translation>प्रति के लिए कोई खाली नाम नहीं</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>किसी दूसरे प्रोग्राम ने इसका लॉक ले रखा है</translation>
    </message>
    <message>
        <source>no lock file could be made beside it</source>
        <translation>इसके बगल में लॉक फ़ाइल नहीं बनाई जा सकी</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); it is read again once it can be</source>
        <translation>“%2” में %1 के मान पढ़े नहीं जा सके, और उनके बिना फ़ाइल दोबारा नहीं लिखी जा सकी (%3); संभव होते ही उसे दोबारा पढ़ा जाएगा</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>एक नामित पाइप</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>एक फ़ोल्डर</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>एक सॉकेट</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>एक डिवाइस</translation>
    </message>
    <message>
        <source>something else</source>
        <translation>कुछ और</translation>
    </message>
    <message>
        <source>the settings file &quot;%1&quot; is %2, not a regular file</source>
        <translation>सेटिंग फ़ाइल &quot;%1&quot; %2 है, सामान्य फ़ाइल नहीं</translation>
    </message>
    <message>
        <source>%1: it is not read again, and the alarms are not saved until it is a file again</source>
        <translation>%1: इसे फिर से नहीं पढ़ा जाता, और जब तक यह फिर से फ़ाइल न हो, अलार्म सहेजे नहीं जाते</translation>
    </message>
</context>
<context>
    <name>dorvell::SingleInstance</name>
    <message>
        <source>the folder of &quot;%1&quot; cannot be resolved</source>
        <translation>“%1” का फ़ोल्डर निर्धारित नहीं किया जा सकता</translation>
    </message>
    <message>
        <source>the lock file &quot;%1&quot; cannot be made</source>
        <translation>लॉक फ़ाइल “%1” नहीं बनाई जा सकती</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; does not answer (lock file &quot;%2&quot;)</source>
        <translation>“%1” के लिए चल रहा प्रोग्राम उत्तर नहीं दे रहा (लॉक फ़ाइल “%2”)</translation>
    </message>
    <message>
        <source>the runtime folder &quot;%1&quot; is missing or not writable</source>
        <translation>रनटाइम फ़ोल्डर “%1” मौजूद नहीं है या उसमें लिखा नहीं जा सकता</translation>
    </message>
    <message>
        <source>cannot listen on &quot;%1&quot;: %2</source>
        <translation>“%1” पर सुना नहीं जा सकता: %2</translation>
    </message>
    <message>
        <source>dorvell: already running for &quot;%1&quot;; its alarm list is shown.</source>
        <translation>dorvell: “%1” के लिए पहले से चल रहा है; उसकी अलार्म सूची दिखाई गई है।</translation>
    </message>
    <message>
        <source>cannot guard against a second program on this settings file: %1</source>
        <translation>इस सेटिंग्स फ़ाइल पर दूसरे प्रोग्राम को रोका नहीं जा सकता: %1</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; did not answer the command</source>
        <translation>“%1” के लिए चल रहे प्रोग्राम ने कमांड का उत्तर नहीं दिया</translation>
    </message>
</context>
<context>
    <name>dorvell::Sound</name>
    <message>
        <source>the sound system gave no reason</source>
        <translation>ध्वनि सिस्टम ने कोई कारण नहीं बताया</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>फ़ाइल मौजूद नहीं है</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>यह एक फ़ोल्डर है, फ़ाइल नहीं</translation>
    </message>
    <message>
        <source>it is a named pipe, a device or a socket, not a regular file</source>
        <translation>यह एक नेम्ड पाइप, डिवाइस या सॉकेट है, सामान्य फ़ाइल नहीं</translation>
    </message>
    <message>
        <source>there is no audio output (no sound server and no sound card)</source>
        <translation>कोई ऑडियो आउटपुट नहीं है (न साउंड सर्वर, न साउंड कार्ड)</translation>
    </message>
</context>
<context>
    <name>dorvell::TrayToolTip</name>
    <message numerus="yes">
        <source>%n d</source>
        <comment>days</comment>
        <translation>
            <numerusform>%n दिन</numerusform>
            <numerusform>%n दिन</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <comment>hours</comment>
        <translation>
            <numerusform>%n घंटा</numerusform>
            <numerusform>%n घंटे</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <comment>minutes</comment>
        <translation>
            <numerusform>%n मिनट</numerusform>
            <numerusform>%n मिनट</numerusform>
        </translation>
    </message>
    <message>
        <source>Next: %1 — %2 %3, in %4</source>
        <translation>अगला: %1 — %2 %3, %4 में</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>कोई अलार्म नहीं लगा है</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>यह कंप्यूटर स्लीप में रहते हुए अलार्म के लिए नहीं जागेगा</translation>
    </message>
</context>
</TS>
