<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>ChartTexts</name>
    <message>
        <source>%1 (UTC)</source>
        <translation>%1 (UTC)</translation>
    </message>
    <message>
        <source>Брусвель: баллы и ряды по партиям</source>
        <translation>Brusvel: points and rows per game</translation>
    </message>
    <message>
        <source>В истории ещё нет партий</source>
        <translation>No games in the history yet</translation>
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
</context>
<context>
    <name>Dates</name>
    <message>
        <source>%3.%2.%1 %4:%5</source>
        <extracomment>A date and time: %1 the year, %2 the month, %3 the day, %4 the hour, %5 the minute.</extracomment>
        <translation>%1-%2-%3 %4:%5</translation>
    </message>
    <message>
        <source>%3.%2.%1</source>
        <extracomment>A date: %1 the year, %2 the month, %3 the day.</extracomment>
        <translation>%1-%2-%3</translation>
    </message>
    <message>
        <source>%3.%2 %4:%5</source>
        <extracomment>A day of the month and a time: %2 the month, %3 the day, %4 the hour, %5 the minute.</extracomment>
        <translation>%2-%3 %4:%5</translation>
    </message>
</context>
<context>
    <name>GameContinuation</name>
    <message>
        <source>Этой партии больше нет в истории.</source>
        <translation>This game is no longer in the history.</translation>
    </message>
    <message>
        <source>Партию не удаётся продолжить: файл %1 не создаётся: %2.</source>
        <translation>The game cannot be continued: the file %1 cannot be created: %2.</translation>
    </message>
    <message>
        <source>Эта партия уже продолжается.</source>
        <translation>This game is already being continued.</translation>
    </message>
    <message>
        <source>Повтор этой партии не сохранился, и продолжить её нельзя.</source>
        <translation>This game&apos;s replay was not kept, so it cannot be continued.</translation>
    </message>
    <message>
        <source>Эту партию уже доиграли, и продолжить её нельзя.</source>
        <translation>This game has already been played to its end, so it cannot be continued.</translation>
    </message>
    <message>
        <source>Повтор этой партии не воспроизводится правилами игры, и продолжить её нельзя.</source>
        <translation>This game&apos;s replay does not play out under the game&apos;s rules, so it cannot be continued.</translation>
    </message>
</context>
<context>
    <name>GameInProgress</name>
    <message>
        <source>Идущая партия не пишется в файл %1: %2.</source>
        <translation>The game in progress is not being written to %1: %2.</translation>
    </message>
    <message>
        <source>Файл %1 — не запись идущей партии или повреждён, и его не удалось отложить: %2.</source>
        <translation>%1 is not the record of a game in progress or is damaged, and it could not be put aside: %2.</translation>
    </message>
    <message>
        <source>Файл %1 — не запись идущей партии или повреждён; он отложен как %2.</source>
        <translation>%1 is not the record of a game in progress or is damaged; it was put aside as %2.</translation>
    </message>
    <message>
        <source>Файл идущей партии %1 не читается: %2.</source>
        <translation>The file of a game in progress %1 cannot be read: %2.</translation>
    </message>
    <message>
        <source>%1. Прерванная партия осталась в файле %2 до следующего запуска.</source>
        <translation>%1. The interrupted game stays in %2 until the next start.</translation>
    </message>
</context>
<context>
    <name>GifWriter</name>
    <message>
        <source>неверный размер кадра или палитры</source>
        <translation>wrong size of the frame or the palette</translation>
    </message>
    <message>
        <source>не удалось открыть %1: %2</source>
        <translation>could not open %1: %2</translation>
    </message>
    <message>
        <source>не удалось открыть %1</source>
        <translation>could not open %1</translation>
    </message>
    <message>
        <source>не удалось записать заголовок GIF</source>
        <translation>could not write the GIF header</translation>
    </message>
    <message>
        <source>не удалось записать повтор GIF</source>
        <translation>could not write the GIF&apos;s loop</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>кадр не того размера</source>
        <translation>a frame of the wrong size</translation>
    </message>
    <message>
        <source>не удалось записать кадр GIF</source>
        <translation>could not write a GIF frame</translation>
    </message>
    <message>
        <source>цвета кадра нет в палитре</source>
        <translation>a colour of the frame is not in the palette</translation>
    </message>
    <message>
        <source>не удалось закрыть файл GIF</source>
        <translation>could not close the GIF file</translation>
    </message>
    <message>
        <source>не удалось записать файл GIF: %1</source>
        <translation>could not write the GIF file: %1</translation>
    </message>
</context>
<context>
    <name>HistoryColumns</name>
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
        <source>Фигур/мин</source>
        <translation>Figures/min</translation>
    </message>
    <message>
        <source>Клавиш/фигуру</source>
        <translation>Keys/figure</translation>
    </message>
    <message>
        <source>Конец</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Проверена</source>
        <translation>Verified</translation>
    </message>
</context>
<context>
    <name>HistoryCommands</name>
    <message>
        <source>История партий %1 (время начала — UTC)</source>
        <translation>Game history %1 (start times in UTC)</translation>
    </message>
    <message>
        <source>(партий нет)</source>
        <translation>(no games)</translation>
    </message>
    <message>
        <source>История партий %1 (время — UTC)</source>
        <translation>Game history %1 (times in UTC)</translation>
    </message>
    <message>
        <source>Диаграмма не записана в %1: %2.</source>
        <translation>The chart was not written to %1: %2.</translation>
    </message>
    <message>
        <source>Диаграмма записана в %1: партий %2.</source>
        <translation>The chart was written to %1: %2 games.</translation>
    </message>
    <message>
        <source>Результаты %1 по записям партий в %2</source>
        <translation>Results %1 against the game records in %2</translation>
    </message>
    <message>
        <source>(в таблицах нет записей)</source>
        <translation>(the tables hold no entries)</translation>
    </message>
    <message>
        <source>Таблица</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Проверка</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>подтверждён</source>
        <translation>confirmed</translation>
    </message>
    <message>
        <source>нет записи</source>
        <translation>no record</translation>
    </message>
    <message>
        <source>не сходится</source>
        <translation>mismatch</translation>
    </message>
    <message>
        <source>по рядам</source>
        <translation>by rows</translation>
    </message>
    <message>
        <source>по баллам</source>
        <translation>by points</translation>
    </message>
    <message>
        <source>Подтверждено: %1, нет записи: %2, не сходится: %3.</source>
        <translation>Confirmed: %1, no record: %2, mismatch: %3.</translation>
    </message>
</context>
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
    <message>
        <source>Не удалось записать в историю партий в файле %1, что партию не продолжили: %2</source>
        <translation>Could not note in the game history in the file %1 that the game was not continued: %2</translation>
    </message>
</context>
<context>
    <name>HistoryPhrases</name>
    <message>
        <source>в истории партий %1 нет ни одной партии</source>
        <translation>the game history %1 holds no game</translation>
    </message>
    <message>
        <source>в истории нет партии %1, партии в ней пронумерованы от 1 до %2</source>
        <translation>the history has no game %1, its games are numbered from 1 to %2</translation>
    </message>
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
        <source>%1 ч %2 мин %3 с</source>
        <translation>%1 h %2 min %3 s</translation>
    </message>
    <message>
        <source>%1 мин %2 с</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>Файла истории %1 ещё нет: партий нет.</source>
        <translation>The history file %1 does not exist yet: no games.</translation>
    </message>
    <message>
        <source>Файл истории %1 — %2.</source>
        <translation>The history file %1 is %2.</translation>
    </message>
    <message>
        <source>Файл истории %1 не открывается: %2.</source>
        <translation>The history file %1 does not open: %2.</translation>
    </message>
    <message>
        <source>Файл истории %1 слишком велик: такой истории игра не пишет.</source>
        <translation>The history file %1 is too large: the game writes no such history.</translation>
    </message>
    <message>
        <source>Пропущено повреждённых строк: %1.</source>
        <translation>Damaged lines skipped: %1.</translation>
    </message>
    <message>
        <source>У партии %1 нет записи ходов: история хранит их для последних %2 партий и для партий из таблиц.</source>
        <translation>Game %1 has no recorded moves: the history keeps them for the last %2 games and for the games in the tables.</translation>
    </message>
    <message>
        <source>прервана</source>
        <translation>interrupted</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>JSON на стандартном вводе больше %1 МиБ: столько результатов не бывает.</source>
        <translation>The JSON on standard input is larger than %1 MiB: there are never that many results.</translation>
    </message>
    <message>
        <source>Не удалось прочитать стандартный ввод.</source>
        <translation>Could not read standard input.</translation>
    </message>
    <message>
        <source>Файл %1 больше %2 МиБ: столько результатов не бывает.</source>
        <translation>The file %1 is larger than %2 MiB: there are never that many results.</translation>
    </message>
    <message>
        <source>JSON не принят: %1.
Файл %2 не изменён.</source>
        <translation>JSON not accepted: %1.
The file %2 is unchanged.</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>%1&#xa0;%2</source>
        <extracomment>Two groups of digits of a number: a no-break space between them in Russian.</extracomment>
        <translation>%1,%2</translation>
    </message>
    <message>
        <source>−%1</source>
        <translation>-%1</translation>
    </message>
    <message>
        <source>%1,%2</source>
        <extracomment>The whole part of a number and its fraction: a comma between them in Russian.</extracomment>
        <translation>%1.%2</translation>
    </message>
</context>
<context>
    <name>RecoverCommand</name>
    <message>
        <source>строка %1: ожидается строка-ключ файла результатов, стоит «%3»; записи читаются дальше</source>
        <translation>line %1: the key line of a results file is expected, found “%3”; the records are read on</translation>
    </message>
    <message>
        <source>строка %1 пропущена: ожидается число убранных рядов, стоит «%3»</source>
        <translation>line %1 skipped: the number of rows removed is expected, found “%3”</translation>
    </message>
    <message>
        <source>строка %1 пропущена: запись не читается, в строке %2 ожидается число баллов, стоит «%3»</source>
        <translation>line %1 skipped: the record cannot be read, line %2 should hold the number of points, found “%3”</translation>
    </message>
    <message>
        <source>строка %1 пропущена: запись обрывается, нет строки с числом баллов</source>
        <translation>line %1 skipped: the record breaks off, there is no line with the number of points</translation>
    </message>
    <message>
        <source>строка %1 пропущена: запись обрывается, нет строки с именем</source>
        <translation>line %1 skipped: the record breaks off, there is no line with the name</translation>
    </message>
    <message>
        <source>строка %1 пропущена: в ней байт NUL, «%3»</source>
        <translation>line %1 skipped: it holds a NUL byte, “%3”</translation>
    </message>
    <message>
        <source>строка %1 пропущена: запись не читается, в строке %2 байт NUL, «%3»</source>
        <translation>line %1 skipped: the record cannot be read, line %2 holds a NUL byte, “%3”</translation>
    </message>
    <message>
        <source>строки %1–%2 пропущены: пустая запись, ряды и баллы 0 или меньше</source>
        <translation>lines %1–%2 skipped: an empty record, rows and points 0 or less</translation>
    </message>
    <message>
        <source>строка %1 пропущена: строка «Таблица баллов» во второй раз</source>
        <translation>line %1 skipped: the line “Таблица баллов” a second time</translation>
    </message>
    <message>
        <source>строки %1–%2 пропущены: файл обрезан, и имя «%3» в последней строке могло не дописаться</source>
        <translation>lines %1–%2 skipped: the file is cut short, and the name “%3” on the last line may be incomplete</translation>
    </message>
    <message>
        <source>строка %1</source>
        <translation>line %1</translation>
    </message>
    <message>
        <source>Из %1 прочитано записей: из таблицы по рядам %2, из таблицы по баллам %3.</source>
        <translation>Records read from %1: %2 from the table by rows, %3 from the table by points.</translation>
    </message>
    <message>
        <source>Пропущено:</source>
        <translation>Skipped:</translation>
    </message>
    <message>
        <source>и ещё %1</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>Файл результатов %1 тоже повреждён, и записи не к чему добавить. Сначала восстановите его самого:</source>
        <translation>The results file %1 is damaged too, so there is nothing to add the records to. Recover it first:</translation>
    </message>
    <message>
        <source>Ни одной записи не прочитано; %1 не изменён.</source>
        <translation>Not a single record was read; %1 is unchanged.</translation>
    </message>
    <message>
        <source>Повторов не добавлено: %1 (те же ряды, баллы и имя уже есть в таблицах: игра заносит каждый результат в обе).</source>
        <translation>Repeats not added: %1 (the same rows, points and name are already in the tables: the game puts every result into both).</translation>
    </message>
    <message>
        <source>Все прочитанные результаты уже есть в %1; файл не изменён.</source>
        <translation>Every result read is already in %1; the file is unchanged.</translation>
    </message>
    <message>
        <source>Новых результатов: %1, в таблицы вошли: %2 (остальным нет места ни в одной таблице).</source>
        <translation>New results: %1, entered the tables: %2 (the others have no place in either table).</translation>
    </message>
    <message>
        <source>Новых результатов: %1, в таблицы вошли: %2.</source>
        <translation>New results: %1, entered the tables: %2.</translation>
    </message>
</context>
<context>
    <name>ReplayCommand</name>
    <message>
        <source>фигуры %1, ряды %2, баллы %3, клавиши %4</source>
        <translation>figures %1, rows %2, points %3, keys %4</translation>
    </message>
    <message>
        <source>Партия %1 из %2, %3 UTC: %4.</source>
        <translation>Game %1 of %2, %3 UTC: %4.</translation>
    </message>
    <message>
        <source>Повтор по правилам вышел точно как записано.</source>
        <translation>The replay by the rules came out exactly as recorded.</translation>
    </message>
    <message>
        <source>Повтор по правилам не сходится с записью: %1.</source>
        <translation>The replay by the rules does not match the record: %1.</translation>
    </message>
    <message>
        <source>Записан %1: кадров %2; повтор оборван на %2-м кадре, после %3 из %4 событий (всю партию пишет --all-frames).</source>
        <translation>Written %1: %2 frames; the replay is cut at frame %2, after %3 of %4 events (--all-frames writes the whole game).</translation>
    </message>
    <message>
        <source>Записан %1: кадров %2.</source>
        <translation>Written %1: %2 frames.</translation>
    </message>
</context>
<context>
    <name>ReplayRecording</name>
    <message>
        <source>у партии нет записи ходов</source>
        <translation>the game has no record of its moves</translation>
    </message>
    <message>
        <source>запись остановлена</source>
        <translation>the recording was stopped</translation>
    </message>
</context>
<context>
    <name>ResultsCommandLine</name>
    <message>
        <source>%1: не хватает имени файла JSON (или «-»)</source>
        <translation>%1: the name of the JSON file (or “-”) is missing</translation>
    </message>
    <message>
        <source>%1: не хватает имени файла для диаграммы (SVG)</source>
        <translation>%1: the name of the file for the chart (SVG) is missing</translation>
    </message>
    <message>
        <source>%1: не хватает имени файла с повреждёнными результатами</source>
        <translation>%1: the name of the file with the damaged results is missing</translation>
    </message>
    <message>
        <source>неизвестный ключ «%1»</source>
        <translation>unknown option “%1”</translation>
    </message>
    <message>
        <source>ключи %1 и %2 нельзя давать вместе</source>
        <translation>the options %1 and %2 cannot be given together</translation>
    </message>
    <message>
        <source>пустое имя файла</source>
        <translation>empty file name</translation>
    </message>
    <message>
        <source>--recover читает повреждённый файл только с диска, не со стандартного ввода</source>
        <translation>--recover reads the damaged file only from disk, not from standard input</translation>
    </message>
    <message>
        <source>--chart пишет диаграмму только в файл, не в стандартный вывод</source>
        <translation>--chart writes the chart only to a file, not to standard output</translation>
    </message>
    <message>
        <source>файл истории нельзя заменить стандартным вводом</source>
        <translation>the history file cannot be replaced by standard input</translation>
    </message>
    <message>
        <source>файл результатов нельзя заменить стандартным вводом или выводом</source>
        <translation>the results file cannot be replaced by standard input or output</translation>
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
    <message>
        <source>строка-ключ файла результатов</source>
        <translation>the key line of a results file</translation>
    </message>
    <message>
        <source>число убранных рядов</source>
        <translation>the number of rows removed</translation>
    </message>
    <message>
        <source>число баллов</source>
        <translation>the number of points</translation>
    </message>
    <message>
        <source>имя</source>
        <translation>a name</translation>
    </message>
    <message>
        <source>строка без байта NUL</source>
        <translation>a line without a NUL byte</translation>
    </message>
    <message>
        <source>строка «Таблица баллов» или конец файла: в таблице не больше 20 записей</source>
        <translation>the line “Таблица баллов” or the end of the file: a table holds at most 20 entries</translation>
    </message>
</context>
<context>
    <name>ResultsFileAccess</name>
    <message>
        <source>Файла %1 нет.</source>
        <translation>The file %1 does not exist.</translation>
    </message>
    <message>
        <source>%1: %2, игра не читает из него результаты и не может их сохранить.</source>
        <translation>%1: %2, the game reads no results from it and cannot save them.</translation>
    </message>
    <message>
        <source>Файл %1 не открывается: %2.</source>
        <translation>The file %1 cannot be opened: %2.</translation>
    </message>
    <message>
        <source>Файл %1 больше %2 МиБ: это не файл результатов, игра сочтёт его повреждённым.</source>
        <translation>The file %1 is larger than %2 MiB: it is not a results file, the game will take it for damaged.</translation>
    </message>
    <message>
        <source>Файла результатов %1 ещё нет: таблицы пусты.</source>
        <translation>The results file %1 does not exist yet: the tables are empty.</translation>
    </message>
    <message>
        <source>Файл результатов %1 повреждён: игра его не примет.</source>
        <translation>The results file %1 is damaged: the game will not accept it.</translation>
    </message>
    <message>
        <source>Результаты не записаны в %1: файл вышел бы больше %2 МиБ, и игра его не прочла бы.</source>
        <translation>The results were not written to %1: the file would be larger than %2 MiB, and the game would not read it.</translation>
    </message>
</context>
<context>
    <name>ResultsJson</name>
    <message>
        <source>%1, запись %2: </source>
        <translation>%1, entry %2: </translation>
    </message>
    <message>
        <source>«%1» должно быть целым числом</source>
        <translation>“%1” must be a whole number</translation>
    </message>
    <message>
        <source>«%1» = %2 не умещается в 32 бита со знаком</source>
        <translation>“%1” = %2 does not fit into 32 signed bits</translation>
    </message>
    <message>
        <source>«%1» должно быть строкой</source>
        <translation>“%1” must be a string</translation>
    </message>
    <message>
        <source>в имени символ %1, которого в имени быть не может</source>
        <translation>the name holds the character %1, which a name cannot hold</translation>
    </message>
    <message>
        <source>в имени символ «%1» (%2), которого нет в кодовой странице 1251</source>
        <translation>the name holds the character “%1” (%2), which code page 1251 lacks</translation>
    </message>
    <message>
        <source>в имени символ (%1), которого нет в кодовой странице 1251</source>
        <translation>the name holds the character (%1), which code page 1251 lacks</translation>
    </message>
    <message>
        <source>ожидался объект с полями «%1», «%2», «%3»</source>
        <translation>an object with the fields “%1”, “%2”, “%3” was expected</translation>
    </message>
    <message>
        <source>лишнее поле «%1»</source>
        <translation>extra field “%1”</translation>
    </message>
    <message>
        <source>нет поля «%1»</source>
        <translation>no field “%1”</translation>
    </message>
    <message>
        <source>нет таблицы «%1»</source>
        <translation>no table “%1”</translation>
    </message>
    <message>
        <source>«%1» должно быть массивом записей</source>
        <translation>“%1” must be an array of entries</translation>
    </message>
    <message>
        <source>%1: %2 записей, а в таблице их не больше %3</source>
        <translation>%1: %2 entries, but a table holds at most %3</translation>
    </message>
    <message>
        <source>пустая запись (ряды и баллы 0 или меньше): на ней игра закончила бы таблицу</source>
        <translation>an empty entry (rows and points 0 or less): the game would end the table there</translation>
    </message>
    <message>
        <source>стоит выше записи %1 не по порядку игры: %2</source>
        <translation>stands above entry %1 out of the game&apos;s order: %2</translation>
    </message>
    <message>
        <source>строка %1, знак %2</source>
        <translation>line %1, character %2</translation>
    </message>
    <message>
        <source>это не JSON или JSON с ошибкой (%1)</source>
        <translation>this is not JSON or JSON with an error (%1)</translation>
    </message>
    <message>
        <source>ожидался объект с таблицами «%1» и «%2»</source>
        <translation>an object with the tables “%1” and “%2” was expected</translation>
    </message>
    <message>
        <source>по рядам, при равных рядах по баллам, от больших к меньшим</source>
        <translation>by rows, equal rows by points, from larger to smaller</translation>
    </message>
    <message>
        <source>по баллам, при равных баллах по рядам, от больших к меньшим</source>
        <translation>by points, equal points by rows, from larger to smaller</translation>
    </message>
</context>
<context>
    <name>ResultsTool</name>
    <message>
        <source>brusvel-results: результаты игры «Брусвель» — просмотр, проверка, перенос и восстановление.

  brusvel-results [ФАЙЛ]            показать обе таблицы результатов
  brusvel-results --check [ФАЙЛ]    проверить, примет ли игра файл, а если нет — сказать,
                                    в какой строке он испорчен и что там ожидалось
  brusvel-results --json [ФАЙЛ]     вывести обе таблицы в JSON
  brusvel-results --import JSON [ФАЙЛ]
                                    записать ФАЙЛ из такого JSON (JSON «-» — стандартный ввод),
                                    если игра примет его таким, как он есть
  brusvel-results --recover ПОВРЕЖДЁННЫЙ [ФАЙЛ]
                                    прочитать из повреждённого файла все целые записи
                                    и добавить их в ФАЙЛ по правилам игры
  brusvel-results --history [--json] [ИСТОРИЯ]
                                    все партии по строке, от старых к новым: начало (UTC),
                                    длина, фигуры, ряды, баллы, фигур в минуту, клавиш
                                    на фигуру, чем кончилась, имя; --json — в JSON
  brusvel-results --stats [ИСТОРИЯ]
                                    сколько партий и времени, лучшее, средние последних 10,
                                    последних 100 и всех партий, темп тогда и сейчас
  brusvel-results --chart ДИАГРАММА.svg [ИСТОРИЯ]
                                    нарисовать баллы и ряды всех партий по времени
                                    со скользящим средним за 10 партий
  brusvel-results --verify [ФАЙЛ]   проверить каждую запись обеих таблиц ФАЙЛА по записям
                                    партий в истории рядом с ним: подтверждён (запись
                                    партии повторяется по правилам точно), нет записи,
                                    не сходится
  brusvel-results --help            эта справка

Без ФАЙЛА берётся файл самой игры: %1
Без ИСТОРИИ — история партий рядом с ним: %2
--import и --recover заменяют ФАЙЛ целиком, а прежний сохраняют рядом как ФАЙЛ.bak.
Сохраняя результат поверх повреждённого файла, игра оставляет его рядом под именем
results.bxr.bad. Записи из него возвращает
  brusvel-results --recover results.bxr.bad

Код выхода: 0 — всё сделано; 1 — файл повреждён или недоступен, JSON не принят,
записать не удалось, запись в таблице не сходится с записью партии; 2 — неверная
командная строка.
</source>
        <translation>brusvel-results: the results of the game Brusvel — view, check, move and recover them.

  brusvel-results [FILE]            show both results tables
  brusvel-results --check [FILE]    check whether the game accepts the file, and if not, tell
                                    on which line it is damaged and what was expected there
  brusvel-results --json [FILE]     print both tables as JSON
  brusvel-results --import JSON [FILE]
                                    write FILE from such JSON (JSON “-” is standard input),
                                    if the game accepts it as it is
  brusvel-results --recover DAMAGED [FILE]
                                    read every whole record of a damaged file
                                    and add them to FILE by the rules of the game
  brusvel-results --history [--json] [HISTORY]
                                    every game on a line, oldest first: start (UTC),
                                    length, figures, rows, points, figures per minute, keys
                                    per figure, how it ended, name; --json as JSON
  brusvel-results --stats [HISTORY]
                                    how many games and how much time, the best, the means of
                                    the last 10, the last 100 and all games, the tempo then and now
  brusvel-results --chart CHART.svg [HISTORY]
                                    draw the points and rows of all games over time
                                    with a moving average over 10 games
  brusvel-results --verify [FILE]   check every entry of both tables of FILE against the game
                                    records in the history beside it: confirmed (the game&apos;s
                                    record replays exactly by the rules), no record,
                                    mismatch
  brusvel-results --help            this help

Without FILE, the game&apos;s own file is taken: %1
Without HISTORY, the game history beside it: %2
--import and --recover replace FILE whole and keep the former one beside it as FILE.bak.
Saving a result over a damaged file, the game leaves it beside under the name
results.bxr.bad. Its records come back with
  brusvel-results --recover results.bxr.bad

Exit status: 0, all done; 1, the file is damaged or unreachable, the JSON was not accepted,
writing failed, or an entry of a table does not match its game&apos;s record; 2, a wrong
command line.
</translation>
    </message>
    <message>
        <source>brusvel-results: не удалось вывести результат.</source>
        <translation>brusvel-results: could not write the output.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Не удалось прочитать файл настроек %1: %2; действуют настройки по умолчанию.</source>
        <translation>Could not read the settings file %1: %2; the default settings hold.</translation>
    </message>
    <message>
        <source>Файл настроек %1 слишком велик: такого файла игра не пишет; действуют настройки по умолчанию.</source>
        <translation>The settings file %1 is too large: the game writes no such file; the default settings hold.</translation>
    </message>
</context>
<context>
    <name>SimCommandLine</name>
    <message>
        <source>brusvel-sim: не удалось записать %1: %2</source>
        <translation>brusvel-sim: could not write %1: %2</translation>
    </message>
    <message>
        <source>brusvel-sim: партии «Брусвеля» по правилам игры, без окна, со встроенным игроком.

  brusvel-sim --games N --seed S [--json]    сыграть N партий (по умолчанию 1, зерно 1)
  brusvel-sim --gif ФАЙЛ.gif --seed S        записать партию 1 с зерном S (не больше 300 фигур)
                                             анимацией GIF в темпе игры
  brusvel-sim --replay N|last [--gif ФАЙЛ.gif] [--no-pauses] [--max-frames K | --all-frames]
              [--history ИСТОРИЯ] [--shadow]
                                             повторить по правилам партию N из истории (номера
                                             как у brusvel-results --history; last — последняя)
                                             и сказать, вышли ли её фигуры, ряды и баллы точно
                                             как записано; с --gif записать её GIF в её темпе

  --max-figures M       партия кончается после M упавших фигур (по умолчанию 10000)
  --moves-per-tick K    не больше K ходов между двумя тактами (по умолчанию без предела)
  --json                итоги в JSON
  --no-pauses           в GIF повтора без пауз, которые были в партии
  --shadow              в GIF тень фигуры: клетки, куда она упадёт (со своей партией и с повтором)
  --max-frames K        в GIF повтора не больше K кадров (по умолчанию 3000): повтор
                        обрывается на них и говорит об этом
  --all-frames          в GIF повтора вся партия, сколько бы кадров ни вышло
  --history ИСТОРИЯ     файл истории; без него — история рядом с результатами игры
  --help                эта справка

Одно зерно даёт одни и те же партии. Партия номер n играет со своим зерном, выведенным из S и n.
Строка на партию: номер, убрано рядов, баллы, фигуры, такты и почему кончилась («конец игры» или
«лимит фигур»); в конце среднее, медиана и лучшее по рядам и по баллам.

Игрок: для каждой новой фигуры пробует все повороты и столбцы, доводит фигуру до места по правилам
игры (поворот, сдвиги, шаги вниз) на копии стакана и выбирает место с наибольшей оценкой
  − 4,500158825 × высота посадки + 3,418126810 × убранные ряды − 3,217888287 × переходы в рядах
  − 9,348695305 × переходы в столбцах − 7,899265427 × дыры − 3,385597225 × колодцы,
где высота посадки — середина фигуры по высоте; переходы — соседние пустая и занятая клетки в ряду
или в столбце (стенки и дно считаются занятыми); дыры — пустые клетки под верхним квадратом столбца;
колодцы — для каждой вертикальной череды из d пустых клеток с занятыми соседями слева и справа
1 + 2 + … + d. Всё, кроме высоты посадки, считается после удаления полных рядов. Затем игрок
делает эти ходы в настоящей игре.

Код выхода: 0 успех, 1 не записан файл, повтор партии не сходится с записью или её нет,
2 неверная командная строка.
</source>
        <translation>brusvel-sim: games of Brusvel by the rules of the game, without a window, with a built-in player.

  brusvel-sim --games N --seed S [--json]    play N games (by default 1, seed 1)
  brusvel-sim --gif FILE.gif --seed S        record game 1 with seed S (at most 300 figures)
                                             as a GIF animation at the game&apos;s pace
  brusvel-sim --replay N|last [--gif FILE.gif] [--no-pauses] [--max-frames K | --all-frames]
              [--history HISTORY] [--shadow]
                                             replay game N of the history by the rules (numbered
                                             as by brusvel-results --history; last, the last one)
                                             and tell whether its figures, rows and points came out
                                             exactly as recorded; with --gif, record its GIF at its pace

  --max-figures M       a game ends after M figures have landed (by default 10000)
  --moves-per-tick K    at most K moves between two ticks (by default no limit)
  --json                the results as JSON
  --no-pauses           a replay&apos;s GIF without the pauses that the game had
  --shadow              in a GIF, the figure&apos;s shadow: the cells where it will land (own game or replay)
  --max-frames K        a replay&apos;s GIF has at most K frames (by default 3000): the replay
                        is cut there and says so
  --all-frames          a replay&apos;s GIF holds the whole game, however many frames it takes
  --history HISTORY     the history file; without it, the history beside the game&apos;s results
  --help                this help

One seed gives the same games. Game number n plays with its own seed, derived from S and n.
A line per game: number, rows removed, points, figures, ticks and why it ended (“game over” or
“figure limit”); at the end the mean, the median and the best of rows and of points.

The player: for each new figure it tries every turn and column, brings the figure to its place by the
rules of the game (turn, shifts, steps down) on a copy of the glass and chooses the place with the highest score
  − 4.500158825 × landing height + 3.418126810 × rows removed − 3.217888287 × row transitions
  − 9.348695305 × column transitions − 7.899265427 × holes − 3.385597225 × wells,
where the landing height is the middle of the figure&apos;s height; transitions are neighbouring empty and filled
cells in a row or in a column (the walls and the floor count as filled); holes are empty cells under the top
square of a column; wells, for every vertical run of d empty cells with filled neighbours left and right,
1 + 2 + … + d. All but the landing height is counted after the full rows are removed. Then the player
makes these moves in the real game.

Exit status: 0 success, 1 a file was not written, a replayed game does not match its record or is not there,
2 a wrong command line.
</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1»</source>
        <translation>unknown option “%1”</translation>
    </message>
    <message>
        <source>параметр %1 указан дважды</source>
        <translation>the option %1 is given twice</translation>
    </message>
    <message>
        <source>у %1 не бывает значения</source>
        <translation>%1 takes no value</translation>
    </message>
    <message>
        <source>у %1 нет значения</source>
        <translation>%1 has no value</translation>
    </message>
    <message>
        <source>у %1 неверное значение «%2»: нужно целое от %3 до %4</source>
        <translation>%1 has a wrong value “%2”: a whole number from %3 to %4 is needed</translation>
    </message>
    <message>
        <source>у %1 пустое имя файла</source>
        <translation>%1 has an empty file name</translation>
    </message>
    <message>
        <source>у --replay неверное значение «%1»: нужен номер партии от 1 или last</source>
        <translation>--replay has a wrong value “%1”: a game number from 1 or last is needed</translation>
    </message>
    <message>
        <source>--replay не сочетается с %1</source>
        <translation>--replay does not go with %1</translation>
    </message>
    <message>
        <source>%1 бывает только вместе с %2</source>
        <translation>%1 goes only with %2</translation>
    </message>
    <message>
        <source>%1 не сочетается с --games и --json</source>
        <translation>%1 does not go with --games and --json</translation>
    </message>
    <message>
        <source>Записан %1: кадров %2, %3</source>
        <translation>Written %1: %2 frames, %3</translation>
    </message>
    <message>
        <source>%1 и %2 вместе не бывают</source>
        <translation>%1 and %2 cannot go together</translation>
    </message>
</context>
<context>
    <name>SimReport</name>
    <message>
        <source>%1: среднее %2, медиана %3, лучшее %4</source>
        <translation>%1: mean %2, median %3, best %4</translation>
    </message>
    <message>
        <source>лимит фигур</source>
        <translation>figure limit</translation>
    </message>
    <message>
        <source>рядов %1, баллов %2, фигур %3, тактов %4, %5</source>
        <translation>rows %1, points %2, figures %3, ticks %4, %5</translation>
    </message>
    <message>
        <source>игра</source>
        <translation>game</translation>
    </message>
    <message>
        <source>рядов</source>
        <translation>rows</translation>
    </message>
    <message>
        <source>баллов</source>
        <translation>points</translation>
    </message>
    <message>
        <source>фигур</source>
        <translation>figures</translation>
    </message>
    <message>
        <source>тактов</source>
        <translation>ticks</translation>
    </message>
    <message>
        <source>конец</source>
        <translation>end</translation>
    </message>
</context>
<context>
    <name>StatsLines</name>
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
        <source>последние %1</source>
        <translation>last %1</translation>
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
        <source>  %1: %2</source>
        <translation>  %1: %2</translation>
    </message>
    <message>
        <source>тогда, первые %1</source>
        <translation>then, first %1</translation>
    </message>
    <message>
        <source>сейчас, последние %1</source>
        <translation>now, last %1</translation>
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
    <name>TableText</name>
    <message>
        <source>(нет записей)</source>
        <translation>(no entries)</translation>
    </message>
</context>
<context>
    <name>TableWords</name>
    <message>
        <source>По количеству убранных рядов</source>
        <translation>By the number of rows removed</translation>
    </message>
    <message>
        <source>По количеству набранных баллов</source>
        <translation>By the number of points scored</translation>
    </message>
    <message>
        <source>Место</source>
        <translation>Place</translation>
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
</context>
<context>
    <name>ToolMessages</name>
    <message>
        <source>Где и почему:            %1</source>
        <translation>Where and why:              %1</translation>
    </message>
    <message>
        <source>Вернуть записи из него:  %1</source>
        <translation>Bring its records back:     %1</translation>
    </message>
    <message>
        <source>Записано в %1; %2.</source>
        <translation>Written to %1; %2.</translation>
    </message>
    <message>
        <source>Прежний файл сохранён как %1.</source>
        <translation>The former file is kept as %1.</translation>
    </message>
    <message>
        <source>записей по рядам: %1, по баллам: %2</source>
        <translation>entries by rows: %1, by points: %2</translation>
    </message>
</context>
<context>
    <name>UsageError</name>
    <message>
        <source>%1: %2. Справка: %1 --help</source>
        <translation>%1: %2. Help: %1 --help</translation>
    </message>
    <message>
        <source>лишний аргумент «%1»</source>
        <translation>extra argument “%1”</translation>
    </message>
</context>
<context>
    <name>ViewCommands</name>
    <message>
        <source>Игра начнёт с пустых таблиц.</source>
        <translation>The game will start with empty tables.</translation>
    </message>
    <message>
        <source>Файл %1 в порядке: игра его примет; %2.</source>
        <translation>The file %1 is sound: the game will accept it; %2.</translation>
    </message>
    <message>
        <source>ничего, файл пуст</source>
        <translation>nothing, the file is empty</translation>
    </message>
    <message>
        <source>ничего, файл кончился</source>
        <translation>nothing, the file has ended</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Файл %1 повреждён: игра его не примет.</source>
        <translation>The file %1 is damaged: the game will not accept it.</translation>
    </message>
    <message>
        <source>Строка %1</source>
        <translation>Line %1</translation>
    </message>
    <message>
        <source>  ожидается: %1</source>
        <translation>  expected: %1</translation>
    </message>
    <message>
        <source>  стоит:     %1</source>
        <translation>  found:    %1</translation>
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
    <name>brusvel::TBoxWords</name>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>brusvel::TCommandLine</name>
    <message>
        <source>Брусвель</source>
        <translation>Brusvel</translation>
    </message>
    <message>
        <source>Брусвель: неверные аргументы «%1»; запуск: brusvel (игра) или brusvel --replay N|last (повтор партии N из истории или последней)</source>
        <translation>Brusvel: wrong arguments “%1”; usage: brusvel (the game) or brusvel --replay N|last (the replay of game N of the history, or of the last one)</translation>
    </message>
    <message>
        <source>Брусвель: %1</source>
        <translation>Brusvel: %1</translation>
    </message>
</context>
<context>
    <name>brusvel::TContinueWords</name>
    <message numerus="yes">
        <source>%n ряд</source>
        <translation>
            <numerusform>%n row</numerusform>
            <numerusform>%n rows</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ряда</source>
        <translation>
            <numerusform>%n row</numerusform>
            <numerusform>%n rows</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n рядов</source>
        <translation>
            <numerusform>%n row</numerusform>
            <numerusform>%n rows</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n балл</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n балла</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n баллов</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message>
        <source>Продолжить прерванную партию? (%1, %2)</source>
        <translation>Continue the interrupted game? (%1, %2)</translation>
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
        <source>Файл истории: %1</source>
        <translation>History file: %1</translation>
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
    <message>
        <source>Продолжить</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Продолжить выбранную партию с того места, где она остановилась</source>
        <translation>Continue the selected game from where it stopped</translation>
    </message>
</context>
<context>
    <name>brusvel::TFormSettings</name>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Сдвиг влево</source>
        <translation>Shift left</translation>
    </message>
    <message>
        <source>Сдвиг вправо</source>
        <translation>Shift right</translation>
    </message>
    <message>
        <source>Поворот</source>
        <translation>Turn</translation>
    </message>
    <message>
        <source>Шаг вниз</source>
        <translation>Step down</translation>
    </message>
    <message>
        <source>Сброс</source>
        <translation>Drop</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Старт</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Клавиши</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>%1, клавиша %2</source>
        <translation>%1, key %2</translation>
    </message>
    <message>
        <source>Повтор клавиш</source>
        <translation>Key repeat</translation>
    </message>
    <message>
        <source>Как на рабочем столе</source>
        <translation>As on the desktop</translation>
    </message>
    <message>
        <source>Свой повтор</source>
        <translation>Own repeat</translation>
    </message>
    <message>
        <source>Задержка, мс</source>
        <translation>Delay, ms</translation>
    </message>
    <message>
        <source>Интервал, мс</source>
        <translation>Interval, ms</translation>
    </message>
    <message>
        <source>0: фигура сразу сдвигается до упора</source>
        <translation>0: the figure moves as far as it can at once</translation>
    </message>
    <message>
        <source>Показывать, куда упадёт фигура</source>
        <translation>Show where the figure will land</translation>
    </message>
    <message>
        <source>Шаг вниз, мс</source>
        <translation>Step down, ms</translation>
    </message>
    <message>
        <source>как сдвиги</source>
        <translation>as the shifts</translation>
    </message>
    <message>
        <source>0: фигура сразу опускается до упора, не ложась</source>
        <translation>0: the figure goes down as far as it can at once, without landing</translation>
    </message>
    <message>
        <source>Кнопки геймпада</source>
        <translation>Gamepad buttons</translation>
    </message>
    <message>
        <source>Крестовина влево</source>
        <translation>D-pad left</translation>
    </message>
    <message>
        <source>Крестовина вправо</source>
        <translation>D-pad right</translation>
    </message>
    <message>
        <source>Крестовина вверх</source>
        <translation>D-pad up</translation>
    </message>
    <message>
        <source>Крестовина вниз</source>
        <translation>D-pad down</translation>
    </message>
    <message>
        <source>Левый бампер</source>
        <translation>Left shoulder</translation>
    </message>
    <message>
        <source>Правый бампер</source>
        <translation>Right shoulder</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>По умолчанию</source>
        <translation>Restore defaults</translation>
    </message>
    <message>
        <source>Клавиша %1 уже занята: %2</source>
        <translation>Key %1 is already taken: %2</translation>
    </message>
    <message>
        <source>Для действия «%1» нужна хотя бы одна клавиша</source>
        <translation>%1 needs at least one key</translation>
    </message>
</context>
<context>
    <name>brusvel::TFormTableResults</name>
    <message>
        <source>Таблица результатов</source>
        <translation>Results table</translation>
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
</context>
<context>
    <name>brusvel::TGlassWindow</name>
    <message>
        <source>Стакан</source>
        <translation>Glass</translation>
    </message>
    <message>
        <source>Игровое поле: %1 столбцов, %2 рядов</source>
        <translation>Playing field: %1 columns, %2 rows</translation>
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
</context>
<context>
    <name>brusvel::THistoryChartView</name>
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
    <name>brusvel::THistoryTableModel</name>
    <message>
        <source>подтверждена записью</source>
        <translation>confirmed by its replay</translation>
    </message>
    <message>
        <source>не подтверждена</source>
        <translation>not confirmed</translation>
    </message>
</context>
<context>
    <name>brusvel::TKeepingWords</name>
    <message>
        <source>Брусвель: идущую партию не удаётся записывать в файл %1 (%2), в историю она попадёт, только когда закончится.</source>
        <translation>Brusvel: the game being played cannot be written to the file %1 (%2); it goes into the history only when it ends.</translation>
    </message>
</context>
<context>
    <name>brusvel::TKeyField</name>
    <message>
        <source>Нажмите клавишу…</source>
        <translation>Press a key…</translation>
    </message>
</context>
<context>
    <name>brusvel::TReplayWindow</name>
    <message>
        <source>%1 — повтор партии %2</source>
        <translation>%1 — replay of game %2</translation>
    </message>
    <message>
        <source>Пробел — пауза
+ и − — скорость
Home — сначала
Esc — закрыть</source>
        <translation>Space: pause
+ and −: speed
Home: restart
Esc: close</translation>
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
    <name>brusvel::TResultsDialogs</name>
    <message>
        <source>Файл результатов имеет неверный формат</source>
        <translation>The results file has a wrong format</translation>
    </message>
</context>
<context>
    <name>brusvel::TSDIAppForm</name>
    <message>
        <source>Результаты</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Автор</source>
        <translation>About</translation>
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
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>brusvel::TSettingsStore</name>
    <message>
        <source>В файле настроек %1 испорчены или не подходят записи %2, и вместо них действуют значения по умолчанию.</source>
        <translation>In the settings file %1 these entries are damaged or do not fit, so their defaults hold instead: %2.</translation>
    </message>
    <message>
        <source>Настройки действуют до выхода из игры, но не сохранены, потому что файл %1 не удалось записать: %2.</source>
        <translation>The settings hold until you quit the game, but they are not kept, because the file %1 could not be written: %2.</translation>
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
