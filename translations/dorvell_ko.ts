<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Alarm</name>
    <message>
        <source>Countdown</source>
        <translation>카운트다운</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>한 번</translation>
    </message>
    <message>
        <source>Minutely</source>
        <translation>매분</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>매시간</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>매일</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>매주</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>매월</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>매년</translation>
    </message>
    <message>
        <source>%1 on %2 at %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>dd.MM.yy</source>
        <translation>yyyy. MM. dd.</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_ONCE</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>%1 at %2 seconds</source>
        <translation>%1 %2초</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_HOURLY</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_DAYLY</comment>
        <translation>%1 %2</translation>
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
        <translation>%1 %2일 %3</translation>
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
        <translation>MM. dd.</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_ANNUALLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>&lt;never&gt;</source>
        <translation>&lt;없음&gt;</translation>
    </message>
</context>
<context>
    <name>AlarmParamsDialog</name>
    <message>
        <source>Alarm...</source>
        <translation>알람...</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>유형:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>접미사</translation>
    </message>
    <message>
        <source>on the following days:</source>
        <translation>다음 요일:</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>월</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>화</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>수</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>목</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>금</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>토</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>일</translation>
    </message>
    <message>
        <source>Play sound:</source>
        <translation>소리 재생:</translation>
    </message>
    <message>
        <source>Choose sound file</source>
        <translation>소리 파일 선택</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Preview sound</source>
        <translation>소리 미리 듣기</translation>
    </message>
    <message>
        <source>Clear sound file</source>
        <translation>소리 파일 지우기</translation>
    </message>
    <message>
        <source>Repeat the sound</source>
        <translation>소리 반복</translation>
    </message>
    <message>
        <source>Run command:</source>
        <translation>명령 실행:</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>접두사</translation>
    </message>
    <message>
        <source>Show message:</source>
        <translation>메시지 표시:</translation>
    </message>
    <message>
        <source>If more than … late, don&apos;t ring:</source>
        <translation>… 넘게 늦으면 울리지 않음:</translation>
    </message>
</context>
<context>
    <name>DayNames</name>
    <message>
        <source>Mon</source>
        <translation>월</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>화</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>수</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>목</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>금</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>토</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>일</translation>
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
        <translation>알람</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>추가(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
</context>
<context>
    <name>MissedAlarms</name>
    <message>
        <source>Missed while Dorvell was not running</source>
        <translation>Dorvell이 실행되지 않는 동안 놓친 알람</translation>
    </message>
    <message numerus="yes">
        <source>%1, more than %n times, last %2</source>
        <translation>
            <numerusform>%1, %n회 초과, 마지막 %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n times, last %2</source>
        <translation>
            <numerusform>%1, %n회, 마지막 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, snoozed until %2</source>
        <translation>%1, %2까지 다시 알림</translation>
    </message>
    <message>
        <source>%1, due %2</source>
        <translation>%1, 예정 %2</translation>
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
        <translation>메시지</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Snooze 5 mins...</source>
        <translation>5분 후 다시 알림(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>더 보기(&amp;M)...</translation>
    </message>
</context>
<context>
    <name>SnoozeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>다시 알림(&amp;S)</translation>
    </message>
    <message>
        <source>Snooze time:</source>
        <translation>다시 알림 시간:</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmBus</name>
    <message>
        <source>the alarms could not be offered on the session bus</source>
        <translation>세션 버스에 알람을 제공할 수 없습니다</translation>
    </message>
    <message>
        <source>the bus name %1 is taken</source>
        <translation>버스 이름 %1은(는) 이미 사용 중입니다</translation>
    </message>
    <message>
        <source>the bus name %1 is taken by another program; this one is reached as %2</source>
        <translation>버스 이름 %1은(는) 다른 프로그램이 사용 중입니다. 이 프로그램은 %2(으)로 접근할 수 있습니다</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmCommands</name>
    <message>
        <source>the alarms could not be written to the settings file</source>
        <translation>알람을 설정 파일에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>알 수 없는 명령 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 needs the id of an alarm</source>
        <translation>%1에는 알람의 ID가 필요합니다</translation>
    </message>
    <message>
        <source>%1 takes no id</source>
        <translation>%1은(는) ID를 받지 않습니다</translation>
    </message>
    <message>
        <source>snooze needs a number of minutes from 1 to %1</source>
        <translation>snooze에는 1부터 %1까지의 분 수가 필요합니다</translation>
    </message>
    <message>
        <source>%1 takes no alarm fields</source>
        <translation>%1은(는) 알람 필드를 받지 않습니다</translation>
    </message>
    <message>
        <source>No alarm will ring.</source>
        <translation>울릴 알람이 없습니다.</translation>
    </message>
    <message>
        <source>no alarm has the id &quot;%1&quot;</source>
        <translation>ID가 &quot;%1&quot;인 알람이 없습니다</translation>
    </message>
    <message>
        <source>the alarm &quot;%1&quot; is not ringing</source>
        <translation>알람 &quot;%1&quot;이(가) 울리고 있지 않습니다</translation>
    </message>
    <message>
        <source>snooze needs a number of seconds from 1 to %1</source>
        <translation>snooze에는 1부터 %1까지의 초 수가 필요합니다</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFields</name>
    <message>
        <source>%1 must be text</source>
        <translation>%1은(는) 텍스트여야 합니다</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1이(가) %2자보다 깁니다</translation>
    </message>
    <message>
        <source>weekdays must be text such as &quot;mon,wed,fri&quot;</source>
        <translation>weekdays는 &quot;mon,wed,fri&quot; 같은 텍스트여야 합니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a weekday (mon, tue, wed, thu, fri, sat, sun)</source>
        <translation>&quot;%1&quot;은(는) 요일이 아닙니다(mon, tue, wed, thu, fri, sat, sun)</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>알 수 없는 필드 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>enabled must be true or false</source>
        <translation>enabled는 true 또는 false여야 합니다</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot; (once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</source>
        <translation>알 수 없는 유형 &quot;%1&quot;(once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</translation>
    </message>
    <message>
        <source>a countdown takes --in and no --time</source>
        <translation>카운트다운은 --in을 받으며 --time은 받지 않습니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a duration such as 90s, 25m or 1h30m, longer than none and at most 9999h</source>
        <translation>&quot;%1&quot;은(는) 90s, 25m, 1h30m 같은, 0보다 길고 최대 9999h인 기간이 아닙니다</translation>
    </message>
    <message>
        <source>--in is for a countdown only</source>
        <translation>--in은 카운트다운에만 씁니다</translation>
    </message>
    <message>
        <source>a %1 alarm needs --time</source>
        <translation>%1 유형의 알람에는 --time이 필요합니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time such as 07:30 or 2027-01-05T07:30</source>
        <translation>&quot;%1&quot;은(는) 07:30 또는 2027-01-05T07:30 같은 시각이 아닙니다</translation>
    </message>
    <message>
        <source>%1 does not exist on this computer&apos;s clock: the clocks skip it</source>
        <translation>%1은(는) 이 컴퓨터의 시계에 없습니다: 시계가 이 시각을 건너뜁니다</translation>
    </message>
    <message>
        <source>%1 has passed</source>
        <translation>%1은(는) 이미 지났습니다</translation>
    </message>
    <message>
        <source>weekdays are for a weekly alarm only</source>
        <translation>요일은 매주 알람에만 씁니다</translation>
    </message>
    <message>
        <source>a weekly alarm needs --weekdays, such as mon,wed,fri</source>
        <translation>매주 알람에는 mon,wed,fri 같은 --weekdays가 필요합니다</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is a folder</source>
        <translation>소리 &quot;%1&quot;은(는) 폴더입니다</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is not a file</source>
        <translation>소리 &quot;%1&quot;은(는) 파일이 아닙니다</translation>
    </message>
    <message>
        <source>%1 must be one of %2 minutes</source>
        <translation>%1은(는) %2분 중 하나여야 합니다</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFormat</name>
    <message>
        <source>ringing</source>
        <translation>울리는 중</translation>
    </message>
    <message>
        <source>never</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>no</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>NEXT RUN</source>
        <translation>다음 실행</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>time</source>
        <translation>시각</translation>
    </message>
    <message>
        <source>weekdays</source>
        <translation>요일</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>next run</source>
        <translation>다음 실행</translation>
    </message>
    <message>
        <source>message</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>소리</translation>
    </message>
    <message>
        <source>command</source>
        <translation>명령</translation>
    </message>
    <message>
        <source>repeat sound minutes</source>
        <translation>소리 반복 시간(분)</translation>
    </message>
    <message>
        <source>late limit minutes</source>
        <translation>지연 한도(분)</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmParamsDialog</name>
    <message>
        <source>Run after</source>
        <translation>다음 시간 후에 실행:</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_COUNTDOWN</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>Run once at</source>
        <translation>실행 일시:</translation>
    </message>
    <message>
        <source>dd.MM.yyyy hh:mm:ss</source>
        <translation>yyyy. MM. dd. hh:mm:ss</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MINUTELY</comment>
        <translation>매분</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>seconds every minute</source>
        <translation>초에 실행</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_HOURLY</comment>
        <translation>매시간</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>every hour</source>
        <translation>에 실행</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_DAYLY</comment>
        <translation>매일</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_DAYLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>에 실행</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>매주</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>에 실행</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MONTHLY</comment>
        <translation>매월</translation>
    </message>
    <message>
        <source>dd hh:mm:ss</source>
        <translation>dd일 hh:mm:ss</translation>
    </message>
    <message>
        <source>every month</source>
        <translation>에 실행</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_ANNUALLY</comment>
        <translation>매년</translation>
    </message>
    <message>
        <source>dd.MM hh:mm:ss</source>
        <translation>MM. dd. hh:mm:ss</translation>
    </message>
    <message>
        <source>every year</source>
        <translation>에 실행</translation>
    </message>
    <message>
        <source>Open Audio File...</source>
        <translation>오디오 파일 열기...</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;All Files (*.*)</source>
        <translation>오디오 파일 (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;모든 파일 (*.*)</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>한 번 재생</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 1 minute</source>
        <translation>응답할 때까지 반복, 최대 1분</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 5 minutes</source>
        <translation>응답할 때까지 반복, 최대 5분</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 10 minutes</source>
        <translation>응답할 때까지 반복, 최대 10분</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 15 minutes</source>
        <translation>응답할 때까지 반복, 최대 15분</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 30 minutes</source>
        <translation>응답할 때까지 반복, 최대 30분</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 60 minutes</source>
        <translation>응답할 때까지 반복, 최대 60분</translation>
    </message>
    <message>
        <source>never</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5분</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30분</translation>
    </message>
    <message>
        <source>1 h</source>
        <translation>1시간</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1일</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandClient</name>
    <message>
        <source>the program running for &quot;%1&quot; gave no answer</source>
        <translation>&quot;%1&quot;에 대해 실행 중인 프로그램이 응답하지 않았습니다</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandLine</name>
    <message>
        <source>An alarm clock in the system tray. Its alarms are kept in dorvell.ini in the folder it is started from.
Started again for the same folder, it opens the list of the program already running instead of starting a second one.</source>
        <translation>시스템 트레이에 있는 알람 시계입니다. 알람은 프로그램을 시작한 폴더의 dorvell.ini에 저장됩니다.
같은 폴더에서 다시 시작하면 두 번째 프로그램을 시작하는 대신 이미 실행 중인 프로그램의 목록을 엽니다.</translation>
    </message>
    <message>
        <source>Open the alarm list at once, not only the tray icon.</source>
        <translation>트레이 아이콘만이 아니라 알람 목록도 바로 엽니다.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>add: the alarm&apos;s name.</source>
        <translation>add: 알람의 이름.</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>add: once, countdown, minutely, hourly, daily (the default), weekly, monthly or yearly.</source>
        <translation>add: once, countdown, minutely, hourly, daily(기본값), weekly, monthly 또는 yearly.</translation>
    </message>
    <message>
        <source>time</source>
        <translation>시각</translation>
    </message>
    <message>
        <source>add: when it rings, in ISO 8601: 07:30, 07:30:15, 2027-01-05T07:30 or with an offset, 2027-01-05T07:30+01:00.</source>
        <translation>add: 울리는 시각, ISO 8601 형식: 07:30, 07:30:15, 2027-01-05T07:30 또는 오프셋과 함께 2027-01-05T07:30+01:00.</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>기간</translation>
    </message>
    <message>
        <source>add: a countdown that rings after this long: 90s, 25m, 1h30m.</source>
        <translation>add: 이만큼 지난 뒤 울리는 카운트다운: 90s, 25m, 1h30m.</translation>
    </message>
    <message>
        <source>days</source>
        <translation>요일</translation>
    </message>
    <message>
        <source>add: the days of a weekly alarm: mon,tue,wed,thu,fri,sat,sun.</source>
        <translation>add: 매주 알람의 요일: mon,tue,wed,thu,fri,sat,sun.</translation>
    </message>
    <message>
        <source>add: the message of its ring window.</source>
        <translation>add: 알람 창의 메시지.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>add: the sound file it plays.</source>
        <translation>add: 재생할 소리 파일.</translation>
    </message>
    <message>
        <source>command line</source>
        <translation>명령줄</translation>
    </message>
    <message>
        <source>add: the command line it runs.</source>
        <translation>add: 실행할 명령줄.</translation>
    </message>
    <message>
        <source>Try &apos;dorvell --help&apos;.</source>
        <translation>&quot;dorvell --help&quot;를 실행해 보십시오.</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>알 수 없는 명령 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1은(는) 인수를 받지 않습니다</translation>
    </message>
    <message>
        <source>%1 takes the id of an alarm</source>
        <translation>%1은(는) 알람의 ID를 받습니다</translation>
    </message>
    <message>
        <source>snooze takes the id of an alarm and a number of minutes</source>
        <translation>snooze는 알람의 ID와 분 수를 받습니다</translation>
    </message>
    <message>
        <source>Commands for scripts, carried out by the program running for the settings file, or on the file when none runs:
  add [--name ...] (--time TIME | --in DURATION)  prints the new alarm&apos;s id
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (a ringing alarm)
Exit status: 0 done, 1 failed, 2 usage error, 3 no such alarm.</source>
        <translation>스크립트용 명령. 설정 파일에 대해 실행 중인 프로그램이 수행하며, 실행 중인 것이 없으면 파일에서 직접 수행합니다:
  add [--name ...] (--time TIME | --in DURATION)  새 알람의 ID를 출력합니다
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (울리는 알람)
종료 상태: 0 완료, 1 실패, 2 사용법 오류, 3 그런 알람 없음.</translation>
    </message>
    <message>
        <source>Keep the alarms in this file instead of dorvell.ini in the working folder.</source>
        <translation>작업 폴더의 dorvell.ini 대신 이 파일에 알람을 보관합니다.</translation>
    </message>
    <message>
        <source>list, show, next: answer in JSON (see the manual page).</source>
        <translation>list, show, next: JSON으로 응답합니다(매뉴얼 페이지 참조).</translation>
    </message>
    <message>
        <source>add: the alarm starts switched off.</source>
        <translation>add: 알람이 꺼진 상태로 시작합니다.</translation>
    </message>
    <message>
        <source>A command for the alarms (see above); none starts the alarm clock.</source>
        <translation>알람에 대한 명령(위 참조). 명령이 없으면 알람 시계를 시작합니다.</translation>
    </message>
    <message>
        <source>--settings needs the name of a file</source>
        <translation>--settings에는 파일 이름이 필요합니다</translation>
    </message>
    <message>
        <source>--%1 is an option of a command such as add or list</source>
        <translation>--%1은(는) add나 list 같은 명령의 옵션입니다</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>분</translation>
    </message>
    <message>
        <source>add: repeat the sound until the ring is answered, for at most 1, 5, 10, 15, 30 or 60 minutes; 0 (the default) plays it once.</source>
        <translation>add: 알람에 응답할 때까지 소리를 반복합니다. 최대 1, 5, 10, 15, 30, 60분이며 0(기본값)은 한 번만 재생합니다.</translation>
    </message>
    <message>
        <source>add: do not ring when more than 5, 30, 60 or 1440 minutes late; 0 (the default) rings however late.</source>
        <translation>add: 5, 30, 60, 1440분보다 늦으면 울리지 않습니다. 0(기본값)은 얼마나 늦어도 울립니다.</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandProtocol</name>
    <message>
        <source>the request is not a command of the right shape</source>
        <translation>요청이 올바른 형태의 명령이 아닙니다</translation>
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
        <translation>알람 보기(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>끝내기(&amp;Q)</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>놓친 알람: %1</translation>
    </message>
</context>
<context>
    <name>dorvell::MainWidget</name>
    <message>
        <source>On</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Next Run</source>
        <translation>다음 실행</translation>
    </message>
    <message>
        <source>No alarms yet. Press %1 or the + key to set your first alarm.</source>
        <translation>아직 알람이 없습니다. %1 또는 + 키를 눌러 첫 알람을 설정하십시오.</translation>
    </message>
    <message>
        <source>&lt;running&gt;</source>
        <translation>&lt;울리는 중&gt;</translation>
    </message>
    <message>
        <source>&lt;never&gt;</source>
        <translation>&lt;없음&gt;</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>dd.MM.yy</source>
        <translation>yyyy. MM. dd.</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>Alarms not saved</source>
        <translation>알람을 저장하지 못함</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Changes made since the last successful save are lost when the program ends.</source>
        <translation>알람을 &quot;%1&quot;에 쓸 수 없습니다. 마지막으로 저장에 성공한 뒤의 변경 사항은 프로그램이 끝나면 사라집니다.</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Your changes are kept and will be saved the next time this list is closed.</source>
        <translation>알람을 &quot;%1&quot;에 쓸 수 없습니다. 변경 사항은 유지되며 다음에 이 목록을 닫을 때 저장됩니다.</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>놓친 알람: %1</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>이 컴퓨터는 절전 중에 알람을 위해 깨어나지 않습니다</translation>
    </message>
</context>
<context>
    <name>dorvell::OutputCheck</name>
    <message>
        <source>The sound output is muted</source>
        <translation>오디오 출력이 음소거되어 있습니다</translation>
    </message>
    <message>
        <source>The sound output is at %1 % volume</source>
        <translation>오디오 출력 음량이 %1%입니다</translation>
    </message>
    <message>
        <source>There is no sound output</source>
        <translation>오디오 출력이 없습니다</translation>
    </message>
</context>
<context>
    <name>dorvell::RingNotification</name>
    <message>
        <source>Show the alarm</source>
        <translation>알람 보기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>dorvell::RingWidget</name>
    <message>
        <source>Snooze 10 minutes...</source>
        <translation>10분 후 다시 알림...</translation>
    </message>
    <message>
        <source>Snooze 15 minutes...</source>
        <translation>15분 후 다시 알림...</translation>
    </message>
    <message>
        <source>Snooze 30 minutes...</source>
        <translation>30분 후 다시 알림...</translation>
    </message>
    <message>
        <source>Snooze 60 minutes...</source>
        <translation>60분 후 다시 알림...</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>더 보기...</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; could not be played: %2</source>
        <translation>소리 파일 &quot;%1&quot;을(를) 재생할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Not answered since %1</source>
        <translation>%1부터 응답 없음</translation>
    </message>
    <message>
        <source>Due at %1 — %2 late</source>
        <translation>예정 %1 — %2 늦음</translation>
    </message>
</context>
<context>
    <name>dorvell::SettingsFile</name>
    <message>
        <source>%1 more</source>
        <translation>외 %1개</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read and were left out; the original file is kept as &quot;%3&quot;</source>
        <translation>&quot;%2&quot;에 있는 %1의 값을 읽을 수 없어 제외했습니다. 원래 파일은 &quot;%3&quot;(으)로 보관됩니다</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); the settings are read without them, and changes are saved to the file once it can be rewritten</source>
        <translation>&quot;%2&quot;에 있는 %1의 값을 읽을 수 없고, 그 값을 뺀 채로 파일을 다시 쓸 수도 없습니다(%3). 설정은 그 값 없이 읽으며, 변경 사항은 파일을 다시 쓸 수 있게 되면 저장됩니다</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and neither the file nor a copy could be written without them (%3; %4); the program starts without its settings</source>
        <translation>&quot;%2&quot;에 있는 %1의 값을 읽을 수 없고, 그 값을 뺀 채로 파일도 사본도 쓸 수 없습니다(%3; %4). 프로그램은 설정 없이 시작합니다</translation>
    </message>
    <message>
        <source>no copy could be made: %1</source>
        <translation>사본을 만들 수 없습니다: %1</translation>
    </message>
    <message>
        <source>no free name for a copy</source>
        <translation>사본에 쓸 수 있는 이름이 없습니다</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>다른 프로그램이 잠금을 가지고 있습니다</translation>
    </message>
    <message>
        <source>no lock file could be made beside it</source>
        <translation>옆에 잠금 파일을 만들 수 없습니다</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); it is read again once it can be</source>
        <translation>&quot;%2&quot;에 있는 %1의 값을 읽을 수 없고, 그 값을 뺀 채로 파일을 다시 쓸 수도 없습니다(%3). 가능해지면 다시 읽습니다</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>이름 있는 파이프</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>소켓</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>something else</source>
        <translation>다른 것</translation>
    </message>
    <message>
        <source>the settings file &quot;%1&quot; is %2, not a regular file</source>
        <translation>설정 파일 &quot;%1&quot;은(는) %2이며 일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>%1: it is not read again, and the alarms are not saved until it is a file again</source>
        <translation>%1: 다시 읽지 않으며, 다시 파일이 될 때까지 알람을 저장하지 않습니다</translation>
    </message>
</context>
<context>
    <name>dorvell::SingleInstance</name>
    <message>
        <source>the folder of &quot;%1&quot; cannot be resolved</source>
        <translation>&quot;%1&quot;의 폴더를 확인할 수 없습니다</translation>
    </message>
    <message>
        <source>the lock file &quot;%1&quot; cannot be made</source>
        <translation>잠금 파일 &quot;%1&quot;을(를) 만들 수 없습니다</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; does not answer (lock file &quot;%2&quot;)</source>
        <translation>&quot;%1&quot;에 대해 실행 중인 프로그램이 응답하지 않습니다(잠금 파일 &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>the runtime folder &quot;%1&quot; is missing or not writable</source>
        <translation>런타임 폴더 &quot;%1&quot;이(가) 없거나 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>cannot listen on &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;에서 연결을 기다릴 수 없습니다: %2</translation>
    </message>
    <message>
        <source>dorvell: already running for &quot;%1&quot;; its alarm list is shown.</source>
        <translation>dorvell: &quot;%1&quot;에 대해 이미 실행 중입니다. 해당 알람 목록을 표시합니다.</translation>
    </message>
    <message>
        <source>cannot guard against a second program on this settings file: %1</source>
        <translation>이 설정 파일에서 두 번째 프로그램이 실행되는 것을 막을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; did not answer the command</source>
        <translation>&quot;%1&quot;에 대해 실행 중인 프로그램이 명령에 응답하지 않았습니다</translation>
    </message>
</context>
<context>
    <name>dorvell::Sound</name>
    <message>
        <source>the sound system gave no reason</source>
        <translation>사운드 시스템이 이유를 알려 주지 않았습니다</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>파일이 없습니다</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>파일이 아니라 폴더입니다</translation>
    </message>
    <message>
        <source>it is a named pipe, a device or a socket, not a regular file</source>
        <translation>일반 파일이 아니라 이름 있는 파이프, 장치 또는 소켓입니다</translation>
    </message>
    <message>
        <source>there is no audio output (no sound server and no sound card)</source>
        <translation>오디오 출력이 없습니다(사운드 서버도 사운드 카드도 없음)</translation>
    </message>
</context>
<context>
    <name>dorvell::TrayToolTip</name>
    <message numerus="yes">
        <source>%n d</source>
        <comment>days</comment>
        <translation>
            <numerusform>%n일</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <comment>hours</comment>
        <translation>
            <numerusform>%n시간</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <comment>minutes</comment>
        <translation>
            <numerusform>%n분</numerusform>
        </translation>
    </message>
    <message>
        <source>Next: %1 — %2 %3, in %4</source>
        <translation>다음: %1 — %2 %3, %4 후</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>설정된 알람 없음</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>이 컴퓨터는 절전 중에 알람을 위해 깨어나지 않습니다</translation>
    </message>
</context>
</TS>
