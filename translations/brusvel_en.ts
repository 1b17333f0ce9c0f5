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
        <translation>Brusvel: the game history %1 is too large, it is not the game's file</translation>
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
        <translation>Cannot work out the side of a figure's square. The program stops.</translation>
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
</context>
<context>
    <name>brusvel::TStartupMessages</name>
    <message>
        <source>Брусвель: не удалось подключиться к графическому дисплею (X11 или Wayland); без экрана игру можно запустить в виртуальном: xvfb-run brusvel</source>
        <translation>Brusvel: could not connect to a graphical display (X11 or Wayland); without a screen the game can run in a virtual one: xvfb-run brusvel</translation>
    </message>
</context>
</TS>
