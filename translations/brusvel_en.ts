<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>HistoryFile</name>
    <message>
        <source>Не удалось добавить партию в историю в файле %1: %2</source>
        <translation>Could not add the game to the history in the file %1: %2</translation>
    </message>
    <message>
        <source>Не удалось записать имя в историю партий в файле %1: %2</source>
        <translation>Could not write the name to the game history in the file %1: %2</translation>
    </message>
    <message>
        <source>Партия добавлена в историю, но не удалось сократить файл %1: %2</source>
        <translation>The game was added to the history, but the file %1 could not be shortened: %2</translation>
    </message>
    <message>
        <source>Не удалось прочитать историю партий из файла %1: %2</source>
        <translation>Could not read the game history from the file %1: %2</translation>
    </message>
</context>
<context>
    <name>ResultsFile</name>
    <message>
        <source>Не удалось прочитать файл результатов %1: %2</source>
        <translation>Could not read the results file %1: %2</translation>
    </message>
    <message>
        <source>Не удалось сохранить результаты в файл %1: %2</source>
        <translation>Could not save the results to the file %1: %2</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>на диске нет места</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>превышена дисковая квота</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <source>нет прав доступа</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>файловая система доступна только для чтения</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>слишком длинное имя файла</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>it is not a regular file</translation>
    </message>
</context>
<context>
    <name>brusvel::TAboutBox</name>
    <message>
        <source>Автор</source>
        <translation>About</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Игра:</source>
        <translation>Game:</translation>
    </message>
    <message>
        <source>Правила и оформление придумала</source>
        <translation>Rules and design by</translation>
    </message>
    <message>
        <source>Команда Брусвеля</source>
        <translation>The Brusvel team</translation>
    </message>
    <message>
        <source>Программу написала и проверила</source>
        <translation>Program written and tested by</translation>
    </message>
    <message>
        <source>Мастерская Брусвеля</source>
        <translation>The Brusvel workshop</translation>
    </message>
    <message>
        <source>Версия 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>Благодарности:</source>
        <translation>Thanks:</translation>
    </message>
    <message>
        <source>всем, кто играл и присылал замечания</source>
        <translation>to everyone who played and sent us remarks</translation>
    </message>
    <message>
        <source>Клавиши управления:</source>
        <translation>Keys:</translation>
    </message>
    <message>
        <source>стрелка влево - передвинуть влево</source>
        <translation>left arrow - move left</translation>
    </message>
    <message>
        <source>стрелка вправо - передвинуть вправо</source>
        <translation>right arrow - move right</translation>
    </message>
    <message>
        <source>стрелка вверх - вращение</source>
        <translation>up arrow - turn</translation>
    </message>
    <message>
        <source>стрелка вниз - опустить вниз на одну клетку</source>
        <translation>down arrow - move down one square</translation>
    </message>
    <message>
        <source>пробел - бросить</source>
        <translation>space - drop</translation>
    </message>
    <message>
        <source>Связь с авторами:</source>
        <translation>Contact the authors:</translation>
    </message>
    <message>
        <source>Эл. почта: brusvel@example.org</source>
        <translation>E-mail: brusvel@example.org</translation>
    </message>
    <message>
        <source>Страница игры: www.example.org/brusvel</source>
        <translation>Game page: www.example.org/brusvel</translation>
    </message>
    <message>
        <source>Пишите нам о найденных ошибках</source>
        <translation>Write to us about the bugs you find</translation>
    </message>
    <message>
        <source>С уважением, команда Брусвеля</source>
        <translation>Kind regards, the Brusvel team</translation>
    </message>
</context>
<context>
    <name>brusvel::TApplication</name>
    <message>
        <source>Неизвестная ошибка.</source>
        <translation>Unknown error.</translation>
    </message>
</context>
<context>
    <name>brusvel::TCommandLine</name>
    <message>
        <source>Брусвель: история партий %1 не найдена: ещё не сыграно ни одной партии</source>
        <translation>Brusvel: the game history %1 was not found: no game has been played yet</translation>
    </message>
    <message>
        <source>Брусвель: история партий %1: %2</source>
        <translation>Brusvel: the game history %1: %2</translation>
    </message>
    <message>
        <source>Брусвель: история партий %1 не читается: %2</source>
        <translation>Brusvel: the game history %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Брусвель: история партий %1 слишком велика, это не файл игры</source>
        <translation>Brusvel: the game history %1 is too large, it is not the game&apos;s file</translation>
    </message>
    <message>
        <source>Брусвель</source>
        <translation>Brusvel</translation>
    </message>
    <message>
        <source>Брусвель: неверные аргументы «%1»; запуск: brusvel (игра) или brusvel --replay N|last (повтор партии N из истории или последней)</source>
        <translation>Brusvel: wrong arguments “%1”; usage: brusvel (the game) or brusvel --replay N|last (the replay of game N of the history, or of the last one)</translation>
    </message>
    <message>
        <source>Брусвель: в истории партий %1 нет ни одной партии</source>
        <translation>Brusvel: the game history %1 holds no game</translation>
    </message>
    <message>
        <source>Брусвель: в истории нет партии %1, партии в ней пронумерованы от 1 до %2</source>
        <translation>Brusvel: the history has no game %1, its games are numbered from 1 to %2</translation>
    </message>
    <message>
        <source>Брусвель: у партии %1 нет записи ходов: история хранит её только для последних партий и для партий из таблиц</source>
        <translation>Brusvel: game %1 has no record of its moves: the history keeps one only for the latest games and for the games in the tables</translation>
    </message>
</context>
<context>
    <name>brusvel::TFormEditName</name>
    <message>
        <source>Имя</source>
        <translation>Nick</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>brusvel::TFormHistory</name>
    <message>
        <source>%1 ч %2 мин %3 с</source>
        <translation>%1 h %2 min %3 s</translation>
    </message>
    <message>
        <source>%1 мин %2 с</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>История партий</source>
        <translation>Game history</translation>
    </message>
    <message>
        <source>Чтение истории…</source>
        <translation>Reading the history…</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Партии</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Каждая партия истории, новые сверху</source>
        <translation>Every game of the history, newest first</translation>
    </message>
    <message>
        <source>Смотреть</source>
        <translation>Watch</translation>
    </message>
    <message>
        <source>Повтор выбранной партии</source>
        <translation>Replay of the chosen game</translation>
    </message>
    <message>
        <source>Сохранить GIF…</source>
        <translation>Save GIF…</translation>
    </message>
    <message>
        <source>Повтор выбранной партии в файл GIF</source>
        <translation>The chosen game’s replay into a GIF file</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Сохранить повтор как GIF</source>
        <translation>Save the replay as GIF</translation>
    </message>
    <message>
        <source>Анимация GIF (*.gif)</source>
        <translation>GIF animation (*.gif)</translation>
    </message>
    <message>
        <source>В истории ещё нет партий: сыгранные партии появятся здесь.</source>
        <translation>The history has no games yet: the games you play will appear here.</translation>
    </message>
    <message>
        <source>Пропущено повреждённых строк: %1.</source>
        <translation>Damaged lines skipped: %1.</translation>
    </message>
    <message>
        <source>Файл истории: %1</source>
        <translation>History file: %1</translation>
    </message>
    <message>
        <source>Партий: %1</source>
        <translation>Games: %1</translation>
    </message>
    <message>
        <source>Время в игре: %1</source>
        <translation>Time in play: %1</translation>
    </message>
    <message>
        <source>Паузы: %1</source>
        <translation>Pauses: %1</translation>
    </message>
    <message>
        <source>Лучшее</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>  %1: %2 (партия %3)</source>
        <translation>  %1: %2 (game %3)</translation>
    </message>
    <message>
        <source>ряды</source>
        <translation>rows</translation>
    </message>
    <message>
        <source>баллы</source>
        <translation>points</translation>
    </message>
    <message>
        <source>фигуры</source>
        <translation>figures</translation>
    </message>
    <message>
        <source>В среднем за партию: ряды / баллы</source>
        <translation>Mean per game: rows / points</translation>
    </message>
    <message>
        <source>  %1: %2 / %3</source>
        <translation>  %1: %2 / %3</translation>
    </message>
    <message>
        <source>последние 10</source>
        <translation>last 10</translation>
    </message>
    <message>
        <source>последние 100</source>
        <translation>last 100</translation>
    </message>
    <message>
        <source>все %1</source>
        <translation>all %1</translation>
    </message>
    <message>
        <source>Фигур в минуту (без пауз)</source>
        <translation>Figures per minute (no pauses)</translation>
    </message>
    <message>
        <source>  тогда, первые %1: %2</source>
        <translation>  then, first %1: %2</translation>
    </message>
    <message>
        <source>  сейчас, последние %1: %2</source>
        <translation>  now, last %1: %2</translation>
    </message>
    <message>
        <source>  все %1: %2</source>
        <translation>  all %1: %2</translation>
    </message>
    <message>
        <source>У партии %1 нет записи ходов: история хранит их для последних %2 партий и для партий из таблиц.</source>
        <translation>Game %1 has no recorded moves: the history keeps them for the last %2 games and for the games in the tables.</translation>
    </message>
    <message>
        <source>Запись GIF партии %1…</source>
        <translation>Writing the GIF of game %1…</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Запись GIF отменена.</source>
        <translation>GIF not saved: cancelled.</translation>
    </message>
    <message>
        <source>Не удалось записать GIF в файл %1: %2</source>
        <translation>Could not write the GIF to the file %1: %2</translation>
    </message>
    <message>
        <source>GIF записан в %1: %2 кадров, повтор оборван на последнем из них.</source>
        <translation>GIF saved to %1: %2 frames; the replay is cut at the last of them.</translation>
    </message>
    <message>
        <source>GIF записан в %1: %2 кадров.</source>
        <translation>GIF saved to %1: %2 frames.</translation>
    </message>
</context>
<context>
    <name>brusvel::TFormTableResults</name>
    <message>
        <source>Таблица результатов</source>
        <translation>Results table</translation>
    </message>
    <message>
        <source>Ряды</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>Баллы</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Результаты</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Ряды, баллы и имя каждого игрока</source>
        <translation>Rows, points and name of each player</translation>
    </message>
    <message>
        <source>Сортировка</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>По количеству убранных рядов</source>
        <translation>By the number of rows removed</translation>
    </message>
    <message>
        <source>По количеству набранных баллов</source>
        <translation>By the number of points scored</translation>
    </message>
</context>
<context>
    <name>brusvel::THistoryChartView</name>
    <message>
        <source>Брусвель: баллы и ряды по партиям</source>
        <translation>Brusvel: points and rows per game</translation>
    </message>
    <message>
        <source>В истории ещё нет партий</source>
        <translation>No games in the history yet</translation>
    </message>
    <message>
        <source>Баллы</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Ряды</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>баллы партии</source>
        <translation>points of a game</translation>
    </message>
    <message>
        <source>ряды партии</source>
        <translation>rows of a game</translation>
    </message>
    <message>
        <source>среднее за %1 партий</source>
        <translation>mean of %1 games</translation>
    </message>
    <message>
        <source>Начало партии</source>
        <translation>Start of the game</translation>
    </message>
    <message>
        <source>Одна партия, %1</source>
        <translation>One game, %1</translation>
    </message>
    <message>
        <source>Партий: %1, с %2 по %3</source>
        <translation>%1 games, from %2 to %3</translation>
    </message>
    <message>
        <source>dd.MM.yyyy HH:mm</source>
        <extracomment>A start on the chart, as Qt&apos;s date format writes it.</extracomment>
        <translation>yyyy-MM-dd HH:mm</translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <extracomment>A day on the chart&apos;s time axis.</extracomment>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>dd.MM HH:mm</source>
        <extracomment>A day and an hour on the chart&apos;s time axis, when it spans less than a few days.</extracomment>
        <translation>MM-dd HH:mm</translation>
    </message>
    <message>
        <source>Диаграмма</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Диаграмма: партий %1, лучший результат %2 баллов</source>
        <translation>Chart: %1 games, best result %2 points</translation>
    </message>
</context>
<context>
    <name>brusvel::THistoryLoad</name>
    <message>
        <source>Файл истории — %1.</source>
        <translation>The history file is %1.</translation>
    </message>
    <message>
        <source>Файл истории не открывается: %1.</source>
        <translation>The history file does not open: %1.</translation>
    </message>
    <message>
        <source>Файл истории слишком велик: такой истории игра не пишет.</source>
        <translation>The history file is too large: the game writes no such history.</translation>
    </message>
</context>
<context>
    <name>brusvel::THistoryTableModel</name>
    <message>
        <source>конец игры</source>
        <translation>game over</translation>
    </message>
    <message>
        <source>новая игра</source>
        <translation>new game</translation>
    </message>
    <message>
        <source>окно закрыто</source>
        <translation>window closed</translation>
    </message>
    <message>
        <source>подтверждена записью</source>
        <translation>confirmed by its replay</translation>
    </message>
    <message>
        <source>не подтверждена</source>
        <translation>not confirmed</translation>
    </message>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Начало</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Длина</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Фигуры</source>
        <translation>Figures</translation>
    </message>
    <message>
        <source>Ряды</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>Баллы</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Конец</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Проверена</source>
        <translation>Verified</translation>
    </message>
</context>
<context>
    <name>brusvel::THistoryWords</name>
    <message>
        <source>ru_RU</source>
        <extracomment>The locale whose thousands separator and decimal sign the numbers of the history take.</extracomment>
        <translation>en_US</translation>
    </message>
    <message>
        <source>dd.MM.yyyy HH:mm</source>
        <extracomment>A game&apos;s start as Qt&apos;s date format writes it.</extracomment>
        <translation>yyyy-MM-dd HH:mm</translation>
    </message>
</context>
<context>
    <name>brusvel::TResultsDialogs</name>
    <message>
        <source>Файл результатов имеет неверный формат</source>
        <translation>The results file has a wrong format</translation>
    </message>
</context>
<context>
    <name>brusvel::TSDIAppForm</name>
    <message>
        <source>Стакан</source>
        <translation>Glass</translation>
    </message>
    <message>
        <source>Игровое поле: %1 столбцов, %2 рядов</source>
        <translation>Playing field: %1 columns, %2 rows</translation>
    </message>
    <message>
        <source>Результаты</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Автор</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Старт</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Следующая фигура</source>
        <translation>Next figure</translation>
    </message>
    <message>
        <source>Убрано рядов:</source>
        <translation>Full rows:</translation>
    </message>
    <message>
        <source>Фигура, которая войдёт в стакан после падающей</source>
        <translation>The figure that enters the glass after the falling one</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Баллы:</source>
        <translation>Points:</translation>
    </message>
    <message>
        <source>Не удаётся вычислить размер стороны квадрата фигуры. Выполнение прервано.</source>
        <translation>Cannot work out the side of a figure&apos;s square. The program stops.</translation>
    </message>
    <message>
        <source>%1 — повтор партии %2</source>
        <translation>%1 — replay of game %2</translation>
    </message>
    <message>
        <source>%1 (пауза)</source>
        <translation>%1 (paused)</translation>
    </message>
    <message>
        <source>Для продолжения нужно закрыть это окно.</source>
        <translation>Close this window to go on.</translation>
    </message>
    <message>
        <source>История</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Пробел — пауза
+ и − — скорость
Home — сначала</source>
        <translation>Space: pause
+ and −: speed
Home: restart</translation>
    </message>
    <message>
        <source>Повтор
%1 из %2
скорость %3×</source>
        <translation>Replay
%1 of %2
speed %3×</translation>
    </message>
    <message>
        <source>пауза</source>
        <translation>paused</translation>
    </message>
    <message>
        <source>конец</source>
        <translation>ended</translation>
    </message>
</context>
<context>
    <name>brusvel::TStartupMessages</name>
    <message>
        <source>Брусвель: не удалось подключиться к графическому дисплею (X11 или Wayland); без экрана игру можно запустить в виртуальном: xvfb-run brusvel</source>
        <translation>Brusvel: could not connect to a graphical display (X11 or Wayland); without a screen the game can run in a virtual one: xvfb-run brusvel</translation>
    </message>
</context>
</TS>
