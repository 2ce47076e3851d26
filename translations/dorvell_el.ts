<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>Alarm</name>
    <message>
        <source>Countdown</source>
        <translation>Αντίστροφη μέτρηση</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Μία φορά</translation>
    </message>
    <message>
        <source>Minutely</source>
        <translation>Κάθε λεπτό</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Κάθε ώρα</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Καθημερινά</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Εβδομαδιαία</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Μηνιαία</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Ετήσια</translation>
    </message>
    <message>
        <source>%1 on %2 at %3</source>
        <translation>%1, %2 στις %3</translation>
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
        <translation>%1 στο δευτερόλεπτο %2</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_HOURLY</comment>
        <translation>%1 στο %2</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_DAYLY</comment>
        <translation>%1 στις %2</translation>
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
        <translation>%1 στις %2 του μήνα, ώρα %3</translation>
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
        <translation>&lt;ποτέ&gt;</translation>
    </message>
</context>
<context>
    <name>AlarmParamsDialog</name>
    <message>
        <source>Alarm...</source>
        <translation>Ξυπνητήρι...</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Τύπος:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Όνομα:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Επίθημα</translation>
    </message>
    <message>
        <source>on the following days:</source>
        <translation>τις εξής ημέρες:</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Δε</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Τρ</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Τε</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Πε</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Πα</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Σα</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Κυ</translation>
    </message>
    <message>
        <source>Play sound:</source>
        <translation>Αναπαραγωγή ήχου:</translation>
    </message>
    <message>
        <source>Choose sound file</source>
        <translation>Επιλογή αρχείου ήχου</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Preview sound</source>
        <translation>Προακρόαση ήχου</translation>
    </message>
    <message>
        <source>Clear sound file</source>
        <translation>Αφαίρεση αρχείου ήχου</translation>
    </message>
    <message>
        <source>Repeat the sound</source>
        <translation>Επανάληψη ήχου</translation>
    </message>
    <message>
        <source>Run command:</source>
        <translation>Εκτέλεση εντολής:</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Πρόθημα</translation>
    </message>
    <message>
        <source>Show message:</source>
        <translation>Εμφάνιση μηνύματος:</translation>
    </message>
    <message>
        <source>If more than … late, don&apos;t ring:</source>
        <translation>Αν η καθυστέρηση ξεπερνά …, να μη χτυπά:</translation>
    </message>
</context>
<context>
    <name>DayNames</name>
    <message>
        <source>Mon</source>
        <translation>Δευ</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Τρι</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Τετ</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Πεμ</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Παρ</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Σαβ</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Κυρ</translation>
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
        <translation>Ξυπνητήρια</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Προσθήκη...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Επεξεργασία</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Διαγραφή</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Κλείσιμο</translation>
    </message>
</context>
<context>
    <name>MissedAlarms</name>
    <message>
        <source>Missed while Dorvell was not running</source>
        <translation>Χάθηκαν όσο το Dorvell δεν εκτελούνταν</translation>
    </message>
    <message numerus="yes">
        <source>%1, more than %n times, last %2</source>
        <translation>
            <numerusform>%1, πάνω από %n φορά, τελευταία %2</numerusform>
            <numerusform>%1, πάνω από %n φορές, τελευταία %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n times, last %2</source>
        <translation>
            <numerusform>%1, %n φορά, τελευταία %2</numerusform>
            <numerusform>%1, %n φορές, τελευταία %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, snoozed until %2</source>
        <translation>%1, σε αναβολή έως %2</translation>
    </message>
    <message>
        <source>%1, due %2</source>
        <translation>%1, προγραμματισμένο για %2</translation>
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
        <translation>Μήνυμα</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Κλείσιμο</translation>
    </message>
    <message>
        <source>&amp;Snooze 5 mins...</source>
        <translation>&amp;Αναβολή 5 λεπτά...</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;Περισσότερα...</translation>
    </message>
</context>
<context>
    <name>SnoozeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Διάλογος</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Αναβολή</translation>
    </message>
    <message>
        <source>Snooze time:</source>
        <translation>Χρόνος αναβολής:</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmBus</name>
    <message>
        <source>the alarms could not be offered on the session bus</source>
        <translation>τα ξυπνητήρια δεν μπόρεσαν να προσφερθούν στον δίαυλο συνεδρίας</translation>
    </message>
    <message>
        <source>the bus name %1 is taken</source>
        <translation>το όνομα διαύλου %1 είναι κατειλημμένο</translation>
    </message>
    <message>
        <source>the bus name %1 is taken by another program; this one is reached as %2</source>
        <translation>το όνομα διαύλου %1 το έχει άλλο πρόγραμμα· αυτό είναι προσβάσιμο ως %2</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmCommands</name>
    <message>
        <source>the alarms could not be written to the settings file</source>
        <translation>δεν ήταν δυνατή η εγγραφή των ξυπνητηριών στο αρχείο ρυθμίσεων</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>άγνωστη εντολή «%1»</translation>
    </message>
    <message>
        <source>%1 needs the id of an alarm</source>
        <translation>η %1 χρειάζεται το αναγνωριστικό ενός ξυπνητηριού</translation>
    </message>
    <message>
        <source>%1 takes no id</source>
        <translation>η %1 δεν δέχεται αναγνωριστικό</translation>
    </message>
    <message>
        <source>snooze needs a number of minutes from 1 to %1</source>
        <translation>η snooze χρειάζεται αριθμό λεπτών από 1 έως %1</translation>
    </message>
    <message>
        <source>%1 takes no alarm fields</source>
        <translation>η %1 δεν δέχεται πεδία ξυπνητηριού</translation>
    </message>
    <message>
        <source>No alarm will ring.</source>
        <translation>Κανένα ξυπνητήρι δεν θα χτυπήσει.</translation>
    </message>
    <message>
        <source>no alarm has the id &quot;%1&quot;</source>
        <translation>κανένα ξυπνητήρι δεν έχει το αναγνωριστικό «%1»</translation>
    </message>
    <message>
        <source>the alarm &quot;%1&quot; is not ringing</source>
        <translation>το ξυπνητήρι «%1» δεν χτυπά</translation>
    </message>
    <message>
        <source>snooze needs a number of seconds from 1 to %1</source>
        <translation>το snooze χρειάζεται αριθμό δευτερολέπτων από 1 έως %1</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFields</name>
    <message>
        <source>%1 must be text</source>
        <translation>το %1 πρέπει να είναι κείμενο</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>το %1 ξεπερνά τους %2 χαρακτήρες</translation>
    </message>
    <message>
        <source>weekdays must be text such as &quot;mon,wed,fri&quot;</source>
        <translation>το weekdays πρέπει να είναι κείμενο όπως «mon,wed,fri»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a weekday (mon, tue, wed, thu, fri, sat, sun)</source>
        <translation>το «%1» δεν είναι ημέρα της εβδομάδας (mon, tue, wed, thu, fri, sat, sun)</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>άγνωστο πεδίο «%1»</translation>
    </message>
    <message>
        <source>enabled must be true or false</source>
        <translation>το enabled πρέπει να είναι true ή false</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot; (once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</source>
        <translation>άγνωστο είδος «%1» (once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</translation>
    </message>
    <message>
        <source>a countdown takes --in and no --time</source>
        <translation>η αντίστροφη μέτρηση δέχεται --in και όχι --time</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a duration such as 90s, 25m or 1h30m, longer than none and at most 9999h</source>
        <translation>το «%1» δεν είναι διάρκεια όπως 90s, 25m ή 1h30m, μεγαλύτερη από μηδέν και το πολύ 9999h</translation>
    </message>
    <message>
        <source>--in is for a countdown only</source>
        <translation>το --in είναι μόνο για αντίστροφη μέτρηση</translation>
    </message>
    <message>
        <source>a %1 alarm needs --time</source>
        <translation>ένα ξυπνητήρι είδους %1 χρειάζεται --time</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time such as 07:30 or 2027-01-05T07:30</source>
        <translation>το «%1» δεν είναι ώρα όπως 07:30 ή 2027-01-05T07:30</translation>
    </message>
    <message>
        <source>%1 does not exist on this computer&apos;s clock: the clocks skip it</source>
        <translation>η ώρα %1 δεν υπάρχει στο ρολόι αυτού του υπολογιστή: το ρολόι την παραλείπει</translation>
    </message>
    <message>
        <source>%1 has passed</source>
        <translation>η ώρα %1 έχει περάσει</translation>
    </message>
    <message>
        <source>weekdays are for a weekly alarm only</source>
        <translation>οι ημέρες της εβδομάδας είναι μόνο για εβδομαδιαίο ξυπνητήρι</translation>
    </message>
    <message>
        <source>a weekly alarm needs --weekdays, such as mon,wed,fri</source>
        <translation>ένα εβδομαδιαίο ξυπνητήρι χρειάζεται --weekdays, για παράδειγμα mon,wed,fri</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is a folder</source>
        <translation>ο ήχος «%1» είναι φάκελος</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is not a file</source>
        <translation>ο ήχος «%1» δεν είναι αρχείο</translation>
    </message>
    <message>
        <source>%1 must be one of %2 minutes</source>
        <translation>το %1 πρέπει να είναι ένα από %2 λεπτά</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFormat</name>
    <message>
        <source>ringing</source>
        <translation>χτυπά</translation>
    </message>
    <message>
        <source>never</source>
        <translation>ποτέ</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ναι</translation>
    </message>
    <message>
        <source>no</source>
        <translation>όχι</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ΕΝΕΡΓΟ</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>ΕΙΔΟΣ</translation>
    </message>
    <message>
        <source>NEXT RUN</source>
        <translation>ΕΠΟΜΕΝΟ ΧΤΥΠΗΜΑ</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>ΟΝΟΜΑ</translation>
    </message>
    <message>
        <source>id</source>
        <translation>αναγνωριστικό</translation>
    </message>
    <message>
        <source>name</source>
        <translation>όνομα</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>είδος</translation>
    </message>
    <message>
        <source>time</source>
        <translation>ώρα</translation>
    </message>
    <message>
        <source>weekdays</source>
        <translation>ημέρες</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>ενεργό</translation>
    </message>
    <message>
        <source>next run</source>
        <translation>επόμενο χτύπημα</translation>
    </message>
    <message>
        <source>message</source>
        <translation>μήνυμα</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>ήχος</translation>
    </message>
    <message>
        <source>command</source>
        <translation>εντολή</translation>
    </message>
    <message>
        <source>repeat sound minutes</source>
        <translation>λεπτά επανάληψης ήχου</translation>
    </message>
    <message>
        <source>late limit minutes</source>
        <translation>λεπτά ορίου καθυστέρησης</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmParamsDialog</name>
    <message>
        <source>Run after</source>
        <translation>Να χτυπήσει σε</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_COUNTDOWN</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>Run once at</source>
        <translation>Να χτυπήσει μία φορά στις</translation>
    </message>
    <message>
        <source>dd.MM.yyyy hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MINUTELY</comment>
        <translation>Να χτυπά στο</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>seconds every minute</source>
        <translation>δευτερόλεπτο κάθε λεπτού</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_HOURLY</comment>
        <translation>Να χτυπά στο</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>every hour</source>
        <translation>κάθε ώρας</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_DAYLY</comment>
        <translation>Να χτυπά στις</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_DAYLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>κάθε μέρα</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>Να χτυπά στις</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>κάθε εβδομάδα</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MONTHLY</comment>
        <translation>Να χτυπά στις</translation>
    </message>
    <message>
        <source>dd hh:mm:ss</source>
        <translation>dd hh:mm:ss</translation>
    </message>
    <message>
        <source>every month</source>
        <translation>κάθε μήνα</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_ANNUALLY</comment>
        <translation>Να χτυπά στις</translation>
    </message>
    <message>
        <source>dd.MM hh:mm:ss</source>
        <translation>dd/MM hh:mm:ss</translation>
    </message>
    <message>
        <source>every year</source>
        <translation>κάθε χρόνο</translation>
    </message>
    <message>
        <source>Open Audio File...</source>
        <translation>Άνοιγμα αρχείου ήχου...</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;All Files (*.*)</source>
        <translation>Αρχεία ήχου (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;Όλα τα αρχεία (*.*)</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Μία φορά</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 1 minute</source>
        <translation>Επανάληψη μέχρι να απαντηθεί, έως 1 λεπτό</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 5 minutes</source>
        <translation>Επανάληψη μέχρι να απαντηθεί, έως 5 λεπτά</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 10 minutes</source>
        <translation>Επανάληψη μέχρι να απαντηθεί, έως 10 λεπτά</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 15 minutes</source>
        <translation>Επανάληψη μέχρι να απαντηθεί, έως 15 λεπτά</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 30 minutes</source>
        <translation>Επανάληψη μέχρι να απαντηθεί, έως 30 λεπτά</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 60 minutes</source>
        <translation>Επανάληψη μέχρι να απαντηθεί, έως 60 λεπτά</translation>
    </message>
    <message>
        <source>never</source>
        <translation>ποτέ</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 λεπτά</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 λεπτά</translation>
    </message>
    <message>
        <source>1 h</source>
        <translation>1 ώρα</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 ημέρα</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandClient</name>
    <message>
        <source>the program running for &quot;%1&quot; gave no answer</source>
        <translation>το πρόγραμμα που εκτελείται για το «%1» δεν απάντησε</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandLine</name>
    <message>
        <source>An alarm clock in the system tray. Its alarms are kept in dorvell.ini in the folder it is started from.
Started again for the same folder, it opens the list of the program already running instead of starting a second one.</source>
        <translation>Ένα ξυπνητήρι στην περιοχή ειδοποιήσεων. Τα ξυπνητήριά του φυλάσσονται στο dorvell.ini, στον φάκελο από τον οποίο ξεκινά.
Αν ξεκινήσει ξανά για τον ίδιο φάκελο, ανοίγει τη λίστα του προγράμματος που ήδη εκτελείται, αντί να ξεκινήσει δεύτερο.</translation>
    </message>
    <message>
        <source>Open the alarm list at once, not only the tray icon.</source>
        <translation>Άνοιγμα της λίστας ξυπνητηριών αμέσως, όχι μόνο του εικονιδίου.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>κείμενο</translation>
    </message>
    <message>
        <source>add: the alarm&apos;s name.</source>
        <translation>add: το όνομα του ξυπνητηριού.</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>είδος</translation>
    </message>
    <message>
        <source>add: once, countdown, minutely, hourly, daily (the default), weekly, monthly or yearly.</source>
        <translation>add: once, countdown, minutely, hourly, daily (η προεπιλογή), weekly, monthly ή yearly.</translation>
    </message>
    <message>
        <source>time</source>
        <translation>ώρα</translation>
    </message>
    <message>
        <source>add: when it rings, in ISO 8601: 07:30, 07:30:15, 2027-01-05T07:30 or with an offset, 2027-01-05T07:30+01:00.</source>
        <translation>add: πότε χτυπά, σε ISO 8601: 07:30, 07:30:15, 2027-01-05T07:30 ή με διαφορά ώρας, 2027-01-05T07:30+01:00.</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>διάρκεια</translation>
    </message>
    <message>
        <source>add: a countdown that rings after this long: 90s, 25m, 1h30m.</source>
        <translation>add: αντίστροφη μέτρηση που χτυπά μετά από τόσο χρόνο: 90s, 25m, 1h30m.</translation>
    </message>
    <message>
        <source>days</source>
        <translation>ημέρες</translation>
    </message>
    <message>
        <source>add: the days of a weekly alarm: mon,tue,wed,thu,fri,sat,sun.</source>
        <translation>add: οι ημέρες ενός εβδομαδιαίου ξυπνητηριού: mon,tue,wed,thu,fri,sat,sun.</translation>
    </message>
    <message>
        <source>add: the message of its ring window.</source>
        <translation>add: το μήνυμα του παραθύρου του.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>αρχείο</translation>
    </message>
    <message>
        <source>add: the sound file it plays.</source>
        <translation>add: το αρχείο ήχου που αναπαράγει.</translation>
    </message>
    <message>
        <source>command line</source>
        <translation>γραμμή εντολών</translation>
    </message>
    <message>
        <source>add: the command line it runs.</source>
        <translation>add: η γραμμή εντολών που εκτελεί.</translation>
    </message>
    <message>
        <source>Try &apos;dorvell --help&apos;.</source>
        <translation>Δοκιμάστε «dorvell --help».</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>άγνωστη εντολή «%1»</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>η %1 δεν δέχεται ορίσματα</translation>
    </message>
    <message>
        <source>%1 takes the id of an alarm</source>
        <translation>η %1 δέχεται το αναγνωριστικό ενός ξυπνητηριού</translation>
    </message>
    <message>
        <source>snooze takes the id of an alarm and a number of minutes</source>
        <translation>η snooze δέχεται το αναγνωριστικό ενός ξυπνητηριού και έναν αριθμό λεπτών</translation>
    </message>
    <message>
        <source>Commands for scripts, carried out by the program running for the settings file, or on the file when none runs:
  add [--name ...] (--time TIME | --in DURATION)  prints the new alarm&apos;s id
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (a ringing alarm)
Exit status: 0 done, 1 failed, 2 usage error, 3 no such alarm.</source>
        <translation>Εντολές για σενάρια, που τις εκτελεί το πρόγραμμα που τρέχει για το αρχείο ρυθμίσεων, ή απευθείας στο αρχείο όταν δεν τρέχει κανένα:
  add [--name ...] (--time TIME | --in DURATION)  τυπώνει το αναγνωριστικό του νέου ξυπνητηριού
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (ένα ξυπνητήρι που χτυπά)
Κωδικός εξόδου: 0 έγινε, 1 απέτυχε, 2 λάθος χρήση, 3 δεν υπάρχει τέτοιο ξυπνητήρι.</translation>
    </message>
    <message>
        <source>Keep the alarms in this file instead of dorvell.ini in the working folder.</source>
        <translation>Διατήρηση των ξυπνητηριών σε αυτό το αρχείο αντί για το dorvell.ini στον φάκελο εργασίας.</translation>
    </message>
    <message>
        <source>list, show, next: answer in JSON (see the manual page).</source>
        <translation>list, show, next: απάντηση σε JSON (δείτε τη σελίδα εγχειριδίου).</translation>
    </message>
    <message>
        <source>add: the alarm starts switched off.</source>
        <translation>add: το ξυπνητήρι ξεκινά απενεργοποιημένο.</translation>
    </message>
    <message>
        <source>A command for the alarms (see above); none starts the alarm clock.</source>
        <translation>Μια εντολή για τα ξυπνητήρια (δείτε παραπάνω)· χωρίς εντολή ξεκινά το ξυπνητήρι.</translation>
    </message>
    <message>
        <source>--settings needs the name of a file</source>
        <translation>το --settings χρειάζεται το όνομα ενός αρχείου</translation>
    </message>
    <message>
        <source>--%1 is an option of a command such as add or list</source>
        <translation>το --%1 είναι επιλογή μιας εντολής όπως add ή list</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>λεπτά</translation>
    </message>
    <message>
        <source>add: repeat the sound until the ring is answered, for at most 1, 5, 10, 15, 30 or 60 minutes; 0 (the default) plays it once.</source>
        <translation>add: επανάληψη του ήχου μέχρι να απαντηθεί το ξυπνητήρι, το πολύ 1, 5, 10, 15, 30 ή 60 λεπτά· 0 (προεπιλογή) τον παίζει μία φορά.</translation>
    </message>
    <message>
        <source>add: do not ring when more than 5, 30, 60 or 1440 minutes late; 0 (the default) rings however late.</source>
        <translation>add: να μη χτυπά όταν καθυστερεί πάνω από 5, 30, 60 ή 1440 λεπτά· 0 (προεπιλογή) χτυπά όσο αργά κι αν είναι.</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandProtocol</name>
    <message>
        <source>the request is not a command of the right shape</source>
        <translation>το αίτημα δεν είναι εντολή της σωστής μορφής</translation>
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
        <translation>&amp;Εμφάνιση ξυπνητηριών</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Έ&amp;ξοδος</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>Χάθηκε: %1</translation>
    </message>
</context>
<context>
    <name>dorvell::MainWidget</name>
    <message>
        <source>On</source>
        <translation>Ενεργό</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Next Run</source>
        <translation>Επόμενο χτύπημα</translation>
    </message>
    <message>
        <source>No alarms yet. Press %1 or the + key to set your first alarm.</source>
        <translation>Δεν υπάρχουν ακόμη ξυπνητήρια. Πατήστε «%1» ή το πλήκτρο + για να ορίσετε το πρώτο σας ξυπνητήρι.</translation>
    </message>
    <message>
        <source>&lt;running&gt;</source>
        <translation>&lt;χτυπά&gt;</translation>
    </message>
    <message>
        <source>&lt;never&gt;</source>
        <translation>&lt;ποτέ&gt;</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 στις %2</translation>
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
        <translation>Τα ξυπνητήρια δεν αποθηκεύτηκαν</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Changes made since the last successful save are lost when the program ends.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή των ξυπνητηριών στο «%1». Οι αλλαγές μετά την τελευταία επιτυχή αποθήκευση θα χαθούν όταν τερματιστεί το πρόγραμμα.</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Your changes are kept and will be saved the next time this list is closed.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή των ξυπνητηριών στο «%1». Οι αλλαγές σας διατηρούνται και θα αποθηκευτούν την επόμενη φορά που θα κλείσει αυτή η λίστα.</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>Χάθηκε: %1</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>Αυτός ο υπολογιστής δεν θα ξυπνά για ξυπνητήρια όσο είναι σε αναστολή</translation>
    </message>
</context>
<context>
    <name>dorvell::OutputCheck</name>
    <message>
        <source>The sound output is muted</source>
        <translation>Η έξοδος ήχου είναι σε σίγαση</translation>
    </message>
    <message>
        <source>The sound output is at %1 % volume</source>
        <translation>Η ένταση της εξόδου ήχου είναι %1 %</translation>
    </message>
    <message>
        <source>There is no sound output</source>
        <translation>Δεν υπάρχει έξοδος ήχου</translation>
    </message>
</context>
<context>
    <name>dorvell::RingNotification</name>
    <message>
        <source>Show the alarm</source>
        <translation>Εμφάνιση ξυπνητηριού</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
</context>
<context>
    <name>dorvell::RingWidget</name>
    <message>
        <source>Snooze 10 minutes...</source>
        <translation>Αναβολή 10 λεπτά...</translation>
    </message>
    <message>
        <source>Snooze 15 minutes...</source>
        <translation>Αναβολή 15 λεπτά...</translation>
    </message>
    <message>
        <source>Snooze 30 minutes...</source>
        <translation>Αναβολή 30 λεπτά...</translation>
    </message>
    <message>
        <source>Snooze 60 minutes...</source>
        <translation>Αναβολή 60 λεπτά...</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Περισσότερα...</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; could not be played: %2</source>
        <translation>Δεν ήταν δυνατή η αναπαραγωγή του αρχείου ήχου «%1»: %2</translation>
    </message>
    <message>
        <source>Not answered since %1</source>
        <translation>Χωρίς απάντηση από τις %1</translation>
    </message>
    <message>
        <source>Due at %1 — %2 late</source>
        <translation>Προγραμματισμένο για %1 — καθυστέρηση %2</translation>
    </message>
</context>
<context>
    <name>dorvell::SettingsFile</name>
    <message>
        <source>%1 more</source>
        <translation>%1 ακόμη</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read and were left out; the original file is kept as &quot;%3&quot;</source>
        <translation>οι τιμές των %1 στο «%2» δεν ήταν δυνατό να διαβαστούν και παραλείφθηκαν· το αρχικό αρχείο φυλάσσεται ως «%3»</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); the settings are read without them, and changes are saved to the file once it can be rewritten</source>
        <translation>οι τιμές των %1 στο «%2» δεν ήταν δυνατό να διαβαστούν και το αρχείο δεν μπόρεσε να ξαναγραφτεί χωρίς αυτές (%3)· οι ρυθμίσεις διαβάζονται χωρίς αυτές και οι αλλαγές θα αποθηκευτούν στο αρχείο μόλις μπορέσει να ξαναγραφτεί</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and neither the file nor a copy could be written without them (%3; %4); the program starts without its settings</source>
        <translation>οι τιμές των %1 στο «%2» δεν ήταν δυνατό να διαβαστούν και χωρίς αυτές δεν μπόρεσε να γραφτεί ούτε το αρχείο ούτε αντίγραφο (%3· %4)· το πρόγραμμα ξεκινά χωρίς τις ρυθμίσεις του</translation>
    </message>
    <message>
        <source>no copy could be made: %1</source>
        <translation>δεν ήταν δυνατή η δημιουργία αντιγράφου: %1</translation>
    </message>
    <message>
        <source>no free name for a copy</source>
        <translation>δεν υπάρχει ελεύθερο όνομα για αντίγραφο</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>άλλο πρόγραμμα κατέχει το κλείδωμά του</translation>
    </message>
    <message>
        <source>no lock file could be made beside it</source>
        <translation>δεν ήταν δυνατή η δημιουργία αρχείου κλειδώματος δίπλα του</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); it is read again once it can be</source>
        <translation>οι τιμές των %1 στο «%2» δεν ήταν δυνατό να διαβαστούν και το αρχείο δεν μπόρεσε να ξαναγραφτεί χωρίς αυτές (%3)· θα διαβαστεί ξανά μόλις γίνει δυνατό</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>επώνυμη σωλήνωση</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>φάκελος</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>υποδοχή</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>συσκευή</translation>
    </message>
    <message>
        <source>something else</source>
        <translation>κάτι άλλο</translation>
    </message>
    <message>
        <source>the settings file &quot;%1&quot; is %2, not a regular file</source>
        <translation>το αρχείο ρυθμίσεων «%1» είναι %2, όχι κανονικό αρχείο</translation>
    </message>
    <message>
        <source>%1: it is not read again, and the alarms are not saved until it is a file again</source>
        <translation>%1: δεν διαβάζεται ξανά και τα ξυπνητήρια δεν αποθηκεύονται μέχρι να γίνει ξανά αρχείο</translation>
    </message>
</context>
<context>
    <name>dorvell::SingleInstance</name>
    <message>
        <source>the folder of &quot;%1&quot; cannot be resolved</source>
        <translation>ο φάκελος του «%1» δεν μπορεί να προσδιοριστεί</translation>
    </message>
    <message>
        <source>the lock file &quot;%1&quot; cannot be made</source>
        <translation>το αρχείο κλειδώματος «%1» δεν μπορεί να δημιουργηθεί</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; does not answer (lock file &quot;%2&quot;)</source>
        <translation>το πρόγραμμα που εκτελείται για το «%1» δεν αποκρίνεται (αρχείο κλειδώματος «%2»)</translation>
    </message>
    <message>
        <source>the runtime folder &quot;%1&quot; is missing or not writable</source>
        <translation>ο φάκελος χρόνου εκτέλεσης «%1» λείπει ή δεν είναι εγγράψιμος</translation>
    </message>
    <message>
        <source>cannot listen on &quot;%1&quot;: %2</source>
        <translation>αδυναμία ακρόασης στο «%1»: %2</translation>
    </message>
    <message>
        <source>dorvell: already running for &quot;%1&quot;; its alarm list is shown.</source>
        <translation>dorvell: εκτελείται ήδη για το «%1»· εμφανίζεται η λίστα ξυπνητηριών του.</translation>
    </message>
    <message>
        <source>cannot guard against a second program on this settings file: %1</source>
        <translation>δεν είναι δυνατή η προστασία αυτού του αρχείου ρυθμίσεων από δεύτερο πρόγραμμα: %1</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; did not answer the command</source>
        <translation>το πρόγραμμα που εκτελείται για το «%1» δεν απάντησε στην εντολή</translation>
    </message>
</context>
<context>
    <name>dorvell::Sound</name>
    <message>
        <source>the sound system gave no reason</source>
        <translation>το σύστημα ήχου δεν έδωσε αιτία</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>το αρχείο δεν υπάρχει</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>είναι φάκελος, όχι αρχείο</translation>
    </message>
    <message>
        <source>it is a named pipe, a device or a socket, not a regular file</source>
        <translation>είναι επώνυμη σωλήνωση, συσκευή ή υποδοχή, όχι κανονικό αρχείο</translation>
    </message>
    <message>
        <source>there is no audio output (no sound server and no sound card)</source>
        <translation>δεν υπάρχει έξοδος ήχου (ούτε διακομιστής ήχου ούτε κάρτα ήχου)</translation>
    </message>
</context>
<context>
    <name>dorvell::TrayToolTip</name>
    <message numerus="yes">
        <source>%n d</source>
        <comment>days</comment>
        <translation>
            <numerusform>%n ημέρα</numerusform>
            <numerusform>%n ημέρες</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <comment>hours</comment>
        <translation>
            <numerusform>%n ώρα</numerusform>
            <numerusform>%n ώρες</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <comment>minutes</comment>
        <translation>
            <numerusform>%n λεπτό</numerusform>
            <numerusform>%n λεπτά</numerusform>
        </translation>
    </message>
    <message>
        <source>Next: %1 — %2 %3, in %4</source>
        <translation>Επόμενο: %1 — %2 %3, σε %4</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>Δεν έχει οριστεί ξυπνητήρι</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>Αυτός ο υπολογιστής δεν θα ξυπνά για ξυπνητήρια όσο είναι σε αναστολή</translation>
    </message>
</context>
</TS>
