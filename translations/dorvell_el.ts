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
