<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Alarm</name>
    <message>
        <source>Countdown</source>
        <translation>Compte à rebours</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Une fois</translation>
    </message>
    <message>
        <source>Minutely</source>
        <translation>Chaque minute</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Chaque heure</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Chaque jour</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Chaque semaine</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Chaque mois</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Chaque année</translation>
    </message>
    <message>
        <source>%1 on %2 at %3</source>
        <translation>%1 le %2 à %3</translation>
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
        <translation>%1 à %2 secondes</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_HOURLY</comment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_DAYLY</comment>
        <translation>%1 à %2</translation>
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
        <translation>%1 le %2 du mois à %3</translation>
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
        <translation>&lt;jamais&gt;</translation>
    </message>
</context>
<context>
    <name>AlarmParamsDialog</name>
    <message>
        <source>Alarm...</source>
        <translation>Alarme...</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Suffixe</translation>
    </message>
    <message>
        <source>on the following days:</source>
        <translation>les jours suivants&#xa0;:</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>lun.</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>mar.</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>mer.</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>jeu.</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>ven.</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sam.</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>dim.</translation>
    </message>
    <message>
        <source>Play sound:</source>
        <translation>Jouer un son&#xa0;:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Run command:</source>
        <translation>Exécuter une commande&#xa0;:</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Préfixe</translation>
    </message>
    <message>
        <source>Show message:</source>
        <translation>Afficher un message&#xa0;:</translation>
    </message>
    <message>
        <source>Choose sound file</source>
        <translation>Choisir le fichier son</translation>
    </message>
    <message>
        <source>Preview sound</source>
        <translation>Écouter le son</translation>
    </message>
    <message>
        <source>Clear sound file</source>
        <translation>Retirer le fichier son</translation>
    </message>
    <message>
        <source>Repeat the sound</source>
        <translation>Répéter le son</translation>
    </message>
    <message>
        <source>If more than … late, don&apos;t ring:</source>
        <translation>Si plus de … de retard, ne pas sonner&#xa0;:</translation>
    </message>
</context>
<context>
    <name>DayNames</name>
    <message>
        <source>Mon</source>
        <translation>lun.</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>mar.</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>mer.</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>jeu.</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>ven.</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sam.</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>dim.</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>Dorvell v%1</source>
        <translation>Dorvell v%1</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Ajouter...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
</context>
<context>
    <name>MissedAlarms</name>
    <message>
        <source>Missed while Dorvell was not running</source>
        <translation>Manquées pendant que Dorvell ne fonctionnait pas</translation>
    </message>
    <message numerus="yes">
        <source>%1, more than %n times, last %2</source>
        <translation>
            <numerusform>%1, plus de %n fois, dernière&#xa0;: %2</numerusform>
            <numerusform>%1, plus de %n fois, dernière&#xa0;: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n times, last %2</source>
        <translation>
            <numerusform>%1, %n fois, dernière&#xa0;: %2</numerusform>
            <numerusform>%1, %n fois, dernière&#xa0;: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, snoozed until %2</source>
        <translation>%1, répétition&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1, due %2</source>
        <translation>%1, prévue&#xa0;: %2</translation>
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
        <source>&amp;Snooze 5 mins...</source>
        <translation>&amp;Répéter dans 5 min...</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;Plus...</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>SnoozeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Répéter</translation>
    </message>
    <message>
        <source>Snooze time:</source>
        <translation>Répéter dans&#xa0;:</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmBus</name>
    <message>
        <source>the alarms could not be offered on the session bus</source>
        <translation>les alarmes n’ont pas pu être proposées sur le bus de session</translation>
    </message>
    <message>
        <source>the bus name %1 is taken</source>
        <translation>le nom de bus %1 est déjà pris</translation>
    </message>
    <message>
        <source>the bus name %1 is taken by another program; this one is reached as %2</source>
        <translation>le nom de bus %1 est pris par un autre programme ; celui-ci est joignable sous %2</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmCommands</name>
    <message>
        <source>the alarms could not be written to the settings file</source>
        <translation>les alarmes n’ont pas pu être écrites dans le fichier de réglages</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>commande inconnue « %1 »</translation>
    </message>
    <message>
        <source>%1 needs the id of an alarm</source>
        <translation>%1 demande l’identifiant d’une alarme</translation>
    </message>
    <message>
        <source>%1 takes no id</source>
        <translation>%1 ne prend pas d’identifiant</translation>
    </message>
    <message>
        <source>snooze needs a number of minutes from 1 to %1</source>
        <translation>snooze demande un nombre de minutes de 1 à %1</translation>
    </message>
    <message>
        <source>%1 takes no alarm fields</source>
        <translation>%1 ne prend pas de champs d’alarme</translation>
    </message>
    <message>
        <source>No alarm will ring.</source>
        <translation>Aucune alarme ne sonnera.</translation>
    </message>
    <message>
        <source>no alarm has the id &quot;%1&quot;</source>
        <translation>aucune alarme n’a l’identifiant « %1 »</translation>
    </message>
    <message>
        <source>the alarm &quot;%1&quot; is not ringing</source>
        <translation>l’alarme « %1 » ne sonne pas</translation>
    </message>
    <message>
        <source>snooze needs a number of seconds from 1 to %1</source>
        <translation>snooze demande un nombre de secondes de 1 à %1</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFields</name>
    <message>
        <source>%1 must be text</source>
        <translation>%1 doit être du texte</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 dépasse %2 caractères</translation>
    </message>
    <message>
        <source>weekdays must be text such as &quot;mon,wed,fri&quot;</source>
        <translation>weekdays doit être du texte comme « mon,wed,fri »</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a weekday (mon, tue, wed, thu, fri, sat, sun)</source>
        <translation>« %1 » n’est pas un jour de la semaine (mon, tue, wed, thu, fri, sat, sun)</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>champ inconnu « %1 »</translation>
    </message>
    <message>
        <source>enabled must be true or false</source>
        <translation>enabled doit valoir true ou false</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot; (once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</source>
        <translation>type inconnu « %1 » (once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</translation>
    </message>
    <message>
        <source>a countdown takes --in and no --time</source>
        <translation>un compte à rebours prend --in et pas --time</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a duration such as 90s, 25m or 1h30m, longer than none and at most 9999h</source>
        <translation>« %1 » n’est pas une durée comme 90s, 25m ou 1h30m, plus longue que zéro et d’au plus 9999h</translation>
    </message>
    <message>
        <source>--in is for a countdown only</source>
        <translation>--in ne sert qu’à un compte à rebours</translation>
    </message>
    <message>
        <source>a %1 alarm needs --time</source>
        <translation>une alarme de type %1 demande --time</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time such as 07:30 or 2027-01-05T07:30</source>
        <translation>« %1 » n’est pas une heure comme 07:30 ou 2027-01-05T07:30</translation>
    </message>
    <message>
        <source>%1 does not exist on this computer&apos;s clock: the clocks skip it</source>
        <translation>%1 n’existe pas sur l’horloge de cet ordinateur : l’heure saute ce moment</translation>
    </message>
    <message>
        <source>%1 has passed</source>
        <translation>%1 est déjà passé</translation>
    </message>
    <message>
        <source>weekdays are for a weekly alarm only</source>
        <translation>les jours de la semaine ne valent que pour une alarme hebdomadaire</translation>
    </message>
    <message>
        <source>a weekly alarm needs --weekdays, such as mon,wed,fri</source>
        <translation>une alarme hebdomadaire demande --weekdays, par exemple mon,wed,fri</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is a folder</source>
        <translation>le son « %1 » est un dossier</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is not a file</source>
        <translation>le son « %1 » n’est pas un fichier</translation>
    </message>
    <message>
        <source>%1 must be one of %2 minutes</source>
        <translation>%1 doit valoir l’un de %2 minutes</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFormat</name>
    <message>
        <source>ringing</source>
        <translation>sonne</translation>
    </message>
    <message>
        <source>never</source>
        <translation>jamais</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ACTIVE</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>TYPE</translation>
    </message>
    <message>
        <source>NEXT RUN</source>
        <translation>PROCHAINE ALARME</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>id</source>
        <translation>identifiant</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>type</translation>
    </message>
    <message>
        <source>time</source>
        <translation>heure</translation>
    </message>
    <message>
        <source>weekdays</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>active</translation>
    </message>
    <message>
        <source>next run</source>
        <translation>prochaine alarme</translation>
    </message>
    <message>
        <source>message</source>
        <translation>message</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>son</translation>
    </message>
    <message>
        <source>command</source>
        <translation>commande</translation>
    </message>
    <message>
        <source>repeat sound minutes</source>
        <translation>minutes de répétition du son</translation>
    </message>
    <message>
        <source>late limit minutes</source>
        <translation>minutes de limite de retard</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmParamsDialog</name>
    <message>
        <source>Run after</source>
        <translation>Déclencher dans</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_COUNTDOWN</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>Run once at</source>
        <translation>Déclencher une fois le</translation>
    </message>
    <message>
        <source>dd.MM.yyyy hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MINUTELY</comment>
        <translation>Déclencher à la seconde</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>seconds every minute</source>
        <translation>de chaque minute</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_HOURLY</comment>
        <translation>Déclencher à</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>every hour</source>
        <translation>de chaque heure</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_DAYLY</comment>
        <translation>Déclencher à</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_DAYLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>chaque jour</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>Déclencher à</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>chaque semaine</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MONTHLY</comment>
        <translation>Déclencher le</translation>
    </message>
    <message>
        <source>dd hh:mm:ss</source>
        <translation>dd hh:mm:ss</translation>
    </message>
    <message>
        <source>every month</source>
        <translation>de chaque mois</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_ANNUALLY</comment>
        <translation>Déclencher le</translation>
    </message>
    <message>
        <source>dd.MM hh:mm:ss</source>
        <translation>dd/MM hh:mm:ss</translation>
    </message>
    <message>
        <source>every year</source>
        <translation>de chaque année</translation>
    </message>
    <message>
        <source>Open Audio File...</source>
        <translation>Ouvrir un fichier audio...</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;All Files (*.*)</source>
        <translation>Fichiers audio (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Jouer une fois</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 1 minute</source>
        <translation>Répéter jusqu’à une réponse, 1 minute au plus</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 5 minutes</source>
        <translation>Répéter jusqu’à une réponse, 5 minutes au plus</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 10 minutes</source>
        <translation>Répéter jusqu’à une réponse, 10 minutes au plus</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 15 minutes</source>
        <translation>Répéter jusqu’à une réponse, 15 minutes au plus</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 30 minutes</source>
        <translation>Répéter jusqu’à une réponse, 30 minutes au plus</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 60 minutes</source>
        <translation>Répéter jusqu’à une réponse, 60 minutes au plus</translation>
    </message>
    <message>
        <source>never</source>
        <translation>jamais</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>1 h</source>
        <translation>1 h</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 jour</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandClient</name>
    <message>
        <source>the program running for &quot;%1&quot; gave no answer</source>
        <translation>le programme lancé pour « %1 » n’a pas répondu</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandLine</name>
    <message>
        <source>An alarm clock in the system tray. Its alarms are kept in dorvell.ini in the folder it is started from.
Started again for the same folder, it opens the list of the program already running instead of starting a second one.</source>
        <translation>Un réveil dans la zone de notification. Ses alarmes sont conservées dans dorvell.ini, dans le dossier depuis lequel il est lancé.
Lancé une nouvelle fois pour le même dossier, il ouvre la liste du programme déjà en cours au lieu d&apos;en lancer un second.</translation>
    </message>
    <message>
        <source>Open the alarm list at once, not only the tray icon.</source>
        <translation>Ouvrir tout de suite la liste des alarmes, pas seulement l&apos;icône.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texte</translation>
    </message>
    <message>
        <source>add: the alarm&apos;s name.</source>
        <translation>add : le nom de l’alarme.</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>type</translation>
    </message>
    <message>
        <source>add: once, countdown, minutely, hourly, daily (the default), weekly, monthly or yearly.</source>
        <translation>add : once, countdown, minutely, hourly, daily (par défaut), weekly, monthly ou yearly.</translation>
    </message>
    <message>
        <source>time</source>
        <translation>heure</translation>
    </message>
    <message>
        <source>add: when it rings, in ISO 8601: 07:30, 07:30:15, 2027-01-05T07:30 or with an offset, 2027-01-05T07:30+01:00.</source>
        <translation>add : quand elle sonne, en ISO 8601 : 07:30, 07:30:15, 2027-01-05T07:30 ou avec un décalage, 2027-01-05T07:30+01:00.</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>durée</translation>
    </message>
    <message>
        <source>add: a countdown that rings after this long: 90s, 25m, 1h30m.</source>
        <translation>add : un compte à rebours qui sonne au bout de ce temps : 90s, 25m, 1h30m.</translation>
    </message>
    <message>
        <source>days</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>add: the days of a weekly alarm: mon,tue,wed,thu,fri,sat,sun.</source>
        <translation>add : les jours d’une alarme hebdomadaire : mon,tue,wed,thu,fri,sat,sun.</translation>
    </message>
    <message>
        <source>add: the message of its ring window.</source>
        <translation>add : le message de sa fenêtre d’alarme.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>add: the sound file it plays.</source>
        <translation>add : le fichier son qu’elle joue.</translation>
    </message>
    <message>
        <source>command line</source>
        <translation>ligne de commande</translation>
    </message>
    <message>
        <source>add: the command line it runs.</source>
        <translation>add : la ligne de commande qu’elle exécute.</translation>
    </message>
    <message>
        <source>Try &apos;dorvell --help&apos;.</source>
        <translation>Essayez « dorvell --help ».</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>commande inconnue « %1 »</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 ne prend pas d’arguments</translation>
    </message>
    <message>
        <source>%1 takes the id of an alarm</source>
        <translation>%1 prend l’identifiant d’une alarme</translation>
    </message>
    <message>
        <source>snooze takes the id of an alarm and a number of minutes</source>
        <translation>snooze prend l’identifiant d’une alarme et un nombre de minutes</translation>
    </message>
    <message>
        <source>Commands for scripts, carried out by the program running for the settings file, or on the file when none runs:
  add [--name ...] (--time TIME | --in DURATION)  prints the new alarm&apos;s id
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (a ringing alarm)
Exit status: 0 done, 1 failed, 2 usage error, 3 no such alarm.</source>
        <translation>Commandes pour les scripts, exécutées par le programme lancé pour le fichier de réglages, ou sur le fichier lui-même si aucun n’est lancé :
  add [--name ...] (--time TIME | --in DURATION)  affiche l’identifiant de la nouvelle alarme
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (une alarme qui sonne)
Code de sortie : 0 fait, 1 échec, 2 erreur d’utilisation, 3 alarme inexistante.</translation>
    </message>
    <message>
        <source>Keep the alarms in this file instead of dorvell.ini in the working folder.</source>
        <translation>Garder les alarmes dans ce fichier au lieu de dorvell.ini dans le dossier de travail.</translation>
    </message>
    <message>
        <source>list, show, next: answer in JSON (see the manual page).</source>
        <translation>list, show, next : répondre en JSON (voir la page de manuel).</translation>
    </message>
    <message>
        <source>add: the alarm starts switched off.</source>
        <translation>add : l’alarme commence désactivée.</translation>
    </message>
    <message>
        <source>A command for the alarms (see above); none starts the alarm clock.</source>
        <translation>Une commande pour les alarmes (voir plus haut) ; sans commande, le réveil démarre.</translation>
    </message>
    <message>
        <source>--settings needs the name of a file</source>
        <translation>--settings demande le nom d’un fichier</translation>
    </message>
    <message>
        <source>--%1 is an option of a command such as add or list</source>
        <translation>--%1 est une option d’une commande comme add ou list</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>add: repeat the sound until the ring is answered, for at most 1, 5, 10, 15, 30 or 60 minutes; 0 (the default) plays it once.</source>
        <translation>add : répéter le son jusqu’à la réponse à l’alarme, au plus 1, 5, 10, 15, 30 ou 60 minutes ; 0 (par défaut) le joue une fois.</translation>
    </message>
    <message>
        <source>add: do not ring when more than 5, 30, 60 or 1440 minutes late; 0 (the default) rings however late.</source>
        <translation>add : ne pas sonner avec plus de 5, 30, 60 ou 1440 minutes de retard ; 0 (par défaut) sonne quel que soit le retard.</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandProtocol</name>
    <message>
        <source>the request is not a command of the right shape</source>
        <translation>la requête n’est pas une commande de la bonne forme</translation>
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
        <translation>&amp;Afficher les alarmes</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>Manquée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>dorvell::MainWidget</name>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Changes made since the last successful save are lost when the program ends.</source>
        <translation>Les alarmes n’ont pas pu être écrites dans «&#xa0;%1&#xa0;». Les modifications faites depuis le dernier enregistrement réussi seront perdues à la fermeture du programme.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Next Run</source>
        <translation>Prochaine alarme</translation>
    </message>
    <message>
        <source>&lt;running&gt;</source>
        <translation>&lt;en cours&gt;</translation>
    </message>
    <message>
        <source>&lt;never&gt;</source>
        <translation>&lt;jamais&gt;</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 à %2</translation>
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
        <translation>Alarmes non enregistrées</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Your changes are kept and will be saved the next time this list is closed.</source>
        <translation>Les alarmes n’ont pas pu être écrites dans «&#xa0;%1&#xa0;». Vos modifications sont conservées et seront enregistrées à la prochaine fermeture de cette liste.</translation>
    </message>
    <message>
        <source>No alarms yet. Press %1 or the + key to set your first alarm.</source>
        <translation>Aucune alarme pour l’instant. Appuyez sur %1 ou sur la touche + pour régler la première alarme.</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>Manquée&#xa0;: %1</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>Cet ordinateur ne sortira pas de la veille pour les alarmes</translation>
    </message>
</context>
<context>
    <name>dorvell::OutputCheck</name>
    <message>
        <source>The sound output is muted</source>
        <translation>La sortie audio est coupée</translation>
    </message>
    <message>
        <source>The sound output is at %1 % volume</source>
        <translation>Le volume de la sortie audio est de %1&#xa0;%</translation>
    </message>
    <message>
        <source>There is no sound output</source>
        <translation>Il n’y a aucune sortie audio</translation>
    </message>
</context>
<context>
    <name>dorvell::RingNotification</name>
    <message>
        <source>Show the alarm</source>
        <translation>Afficher l’alarme</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>dorvell::RingWidget</name>
    <message>
        <source>Snooze 10 minutes...</source>
        <translation>Répéter dans 10 minutes...</translation>
    </message>
    <message>
        <source>Snooze 15 minutes...</source>
        <translation>Répéter dans 15 minutes...</translation>
    </message>
    <message>
        <source>Snooze 30 minutes...</source>
        <translation>Répéter dans 30 minutes...</translation>
    </message>
    <message>
        <source>Snooze 60 minutes...</source>
        <translation>Répéter dans 60 minutes...</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Plus...</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; could not be played: %2</source>
        <translation>Le fichier son «&#xa0;%1&#xa0;» n’a pas pu être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>Not answered since %1</source>
        <translation>Sans réponse depuis %1</translation>
    </message>
    <message>
        <source>Due at %1 — %2 late</source>
        <translation>Prévue à %1 — %2 de retard</translation>
    </message>
</context>
<context>
    <name>dorvell::SettingsFile</name>
    <message>
        <source>%1 more</source>
        <translation>%1 de plus</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read and were left out; the original file is kept as &quot;%3&quot;</source>
        <translation>les valeurs de %1 dans « %2 » n’ont pas pu être lues et ont été omises ; le fichier d’origine est conservé sous « %3 »</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); the settings are read without them, and changes are saved to the file once it can be rewritten</source>
        <translation>les valeurs de %1 dans « %2 » n’ont pas pu être lues, et le fichier n’a pas pu être réécrit sans elles (%3) ; les réglages sont lus sans elles, et les modifications seront enregistrées dans le fichier dès qu’il pourra être réécrit</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and neither the file nor a copy could be written without them (%3; %4); the program starts without its settings</source>
        <translation>les valeurs de %1 dans « %2 » n’ont pas pu être lues, et ni le fichier ni une copie n’ont pu être écrits sans elles (%3 ; %4) ; le programme démarre sans ses réglages</translation>
    </message>
    <message>
        <source>no copy could be made: %1</source>
        <translation>aucune copie n’a pu être faite : %1</translation>
    </message>
    <message>
        <source>no free name for a copy</source>
        <translation>aucun nom libre pour une copie</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>un autre programme détient son verrou</translation>
    </message>
    <message>
        <source>no lock file could be made beside it</source>
        <translation>aucun fichier de verrou n’a pu être créé à côté</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); it is read again once it can be</source>
        <translation>les valeurs de %1 dans « %2 » n’ont pas pu être lues, et le fichier n’a pas pu être réécrit sans elles (%3) ; il sera relu dès que possible</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>un tube nommé</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>une socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>something else</source>
        <translation>autre chose</translation>
    </message>
    <message>
        <source>the settings file &quot;%1&quot; is %2, not a regular file</source>
        <translation>le fichier de réglages « %1 » est %2, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1: it is not read again, and the alarms are not saved until it is a file again</source>
        <translation>%1 : il n’est plus relu, et les alarmes ne sont pas enregistrées tant qu’il n’est pas redevenu un fichier</translation>
    </message>
</context>
<context>
    <name>dorvell::SingleInstance</name>
    <message>
        <source>dorvell: already running for &quot;%1&quot;; its alarm list is shown.</source>
        <translation>dorvell : déjà lancé pour « %1 » ; sa liste d&apos;alarmes est affichée.</translation>
    </message>
    <message>
        <source>cannot guard against a second program on this settings file: %1</source>
        <translation>impossible d&apos;empêcher un second programme sur ce fichier de réglages : %1</translation>
    </message>
    <message>
        <source>the folder of &quot;%1&quot; cannot be resolved</source>
        <translation>le dossier de « %1 » est introuvable</translation>
    </message>
    <message>
        <source>the runtime folder &quot;%1&quot; is missing or not writable</source>
        <translation>le dossier d&apos;exécution « %1 » est absent ou protégé en écriture</translation>
    </message>
    <message>
        <source>the lock file &quot;%1&quot; cannot be made</source>
        <translation>impossible de créer le fichier de verrou « %1 »</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; does not answer (lock file &quot;%2&quot;)</source>
        <translation>le programme lancé pour « %1 » ne répond pas (fichier de verrou « %2 »)</translation>
    </message>
    <message>
        <source>cannot listen on &quot;%1&quot;: %2</source>
        <translation>impossible d&apos;écouter sur « %1 » : %2</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; did not answer the command</source>
        <translation>le programme lancé pour « %1 » n’a pas répondu à la commande</translation>
    </message>
</context>
<context>
    <name>dorvell::Sound</name>
    <message>
        <source>the sound system gave no reason</source>
        <translation>le système audio n’a donné aucune raison</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n’existe pas</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c’est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>there is no audio output (no sound server and no sound card)</source>
        <translation>il n’y a aucune sortie audio (ni serveur de son ni carte son)</translation>
    </message>
    <message>
        <source>it is a named pipe, a device or a socket, not a regular file</source>
        <translation>c’est un tube nommé, un périphérique ou un socket, pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>dorvell::TrayToolTip</name>
    <message numerus="yes">
        <source>%n d</source>
        <comment>days</comment>
        <translation>
            <numerusform>%n j</numerusform>
            <numerusform>%n j</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <comment>hours</comment>
        <translation>
            <numerusform>%n h</numerusform>
            <numerusform>%n h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <comment>minutes</comment>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message>
        <source>Next: %1 — %2 %3, in %4</source>
        <translation>Prochaine : %1 — %2 %3, dans %4</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>Aucune alarme réglée</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>Cet ordinateur ne sortira pas de la veille pour les alarmes</translation>
    </message>
</context>
</TS>
