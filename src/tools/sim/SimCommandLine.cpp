/*
 * Turns the arguments into one TSimCommand and carries it out. ParseCommandLine looks for a
 * request for help, then reads the options one by one, and checks which of them may stand together
 * only after the loop, so their order on the line does not matter. Mistakes are thrown as
 * EUsageError; RunSim catches them around the parsing alone, before a game is played or a file
 * written. It then plays a series of games, records a single one, or hands the command to
 * RunReplay.
 */
#include "tools/sim/SimCommandLine.h"

#include "tools/sim/GifRecording.h"
#include "tools/sim/ReplayCommand.h"
#include "tools/sim/SimReport.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>
#include <optional>

namespace brusvel::sim {

namespace {

// Some numbers here repeat values kept elsewhere and must change with them: 300 is GifMaxFigures,
// and the six weights are those that ScorePlace applies in millionths. The limits of the options
// are checked in ParseCommandLine.
constexpr TPhraseSource Help = BRUSVEL_PHRASE("SimCommandLine",
    "brusvel-sim: партии «Брусвеля» по правилам игры, без окна, со встроенным игроком.\n"
    "\n"
    "  brusvel-sim --games N --seed S [--json]    сыграть N партий (по умолчанию 1, зерно 1)\n"
    "  brusvel-sim --gif ФАЙЛ.gif --seed S        записать партию 1 с зерном S (не больше 300 фигур)\n"
    "                                             анимацией GIF в темпе игры\n"
    "  brusvel-sim --replay N|last [--gif ФАЙЛ.gif] [--no-pauses] [--max-frames K | --all-frames]\n"
    "              [--history ИСТОРИЯ] [--shadow]\n"
    "                                             повторить по правилам партию N из истории (номера\n"
    "                                             как у brusvel-results --history; last — последняя)\n"
    "                                             и сказать, вышли ли её фигуры, ряды и баллы точно\n"
    "                                             как записано; с --gif записать её GIF в её темпе\n"
    "\n"
    "  --max-figures M       партия кончается после M упавших фигур (по умолчанию 10000)\n"
    "  --moves-per-tick K    не больше K ходов между двумя тактами (по умолчанию без предела)\n"
    "  --json                итоги в JSON\n"
    "  --no-pauses           в GIF повтора без пауз, которые были в партии\n"
    "  --shadow              в GIF тень фигуры: клетки, куда она упадёт (со своей партией и с повтором)\n"
    "  --max-frames K        в GIF повтора не больше K кадров (по умолчанию 3000): повтор\n"
    "                        обрывается на них и говорит об этом\n"
    "  --all-frames          в GIF повтора вся партия, сколько бы кадров ни вышло\n"
    "  --history ИСТОРИЯ     файл истории; без него — история рядом с результатами игры\n"
    "  --help                эта справка\n"
    "\n"
    "Одно зерно даёт одни и те же партии. Партия номер n играет со своим зерном, выведенным из S и n.\n"
    "Строка на партию: номер, убрано рядов, баллы, фигуры, такты и почему кончилась («конец игры» или\n"
    "«лимит фигур»); в конце среднее, медиана и лучшее по рядам и по баллам.\n"
    "\n"
    "Игрок: для каждой новой фигуры пробует все повороты и столбцы, доводит фигуру до места по правилам\n"
    "игры (поворот, сдвиги, шаги вниз) на копии стакана и выбирает место с наибольшей оценкой\n"
    "  − 4,500158825 × высота посадки + 3,418126810 × убранные ряды − 3,217888287 × переходы в рядах\n"
    "  − 9,348695305 × переходы в столбцах − 7,899265427 × дыры − 3,385597225 × колодцы,\n"
    "где высота посадки — середина фигуры по высоте; переходы — соседние пустая и занятая клетки в ряду\n"
    "или в столбце (стенки и дно считаются занятыми); дыры — пустые клетки под верхним квадратом столбца;\n"
    "колодцы — для каждой вертикальной череды из d пустых клеток с занятыми соседями слева и справа\n"
    "1 + 2 + … + d. Всё, кроме высоты посадки, считается после удаления полных рядов. Затем игрок\n"
    "делает эти ходы в настоящей игре.\n"
    "\n"
    "Код выхода: 0 успех, 1 не записан файл, повтор партии не сходится с записью или её нет,\n"
    "2 неверная командная строка.\n");

// Accepts a number only if it takes up the whole text and lies within the bounds. Thus "12x", "
// 5", "+5" and an empty text give nothing, as does a number too large for T, which from_chars
// reports as an error. For an unsigned T "-1" is refused too, instead of wrapping round to a huge
// value.
template <typename T>
std::optional<T> ParseNumber(const std::string& text, T least, T most)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || value < least || value > most)
        return std::nullopt;
    return value;
}

} // namespace

TSimCommand ParseCommandLine(const std::vector<std::string>& args)
{
    TSimCommand command;
    std::vector<std::string> seen;
    bool gamesGiven = false;
    bool allFrames = false;

    // Help wins over everything else on the line, even over mistakes: "--games x --help" shows the
    // help and reports no error.
    if (std::find(args.begin(), args.end(), "--help") != args.end() ||
        std::find(args.begin(), args.end(), "-h") != args.end()) {
        command.Mode = TSimCommand::TMode::Help;
        return command;
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        // Both "--seed=5" and "--seed 5" are understood. Only the first equals sign splits, so
        // "--gif=a=b.gif" names the file a=b.gif; an argument without two leading dashes is not
        // split.
        if (const auto equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.resize(equals);
        }
        static const std::vector<std::string> known = {"--games", "--seed", "--json", "--max-figures",
            "--moves-per-tick", "--gif", "--replay", "--no-pauses", "--max-frames", "--all-frames", "--history",
            "--shadow"};
        if (std::find(known.begin(), known.end(), name) == known.end())
            throw EUsageError(Say(
                name.rfind("-", 0) == 0 ? BRUSVEL_PHRASE("SimCommandLine", "неизвестный параметр «%1»") : ExtraArgument,
                {name}));
        // The name is compared after its value has been cut off, so "--seed=1 --seed 2" counts as
        // a repeat.
        if (std::find(seen.begin(), seen.end(), name) != seen.end())
            throw EUsageError(Say(BRUSVEL_PHRASE("SimCommandLine", "параметр %1 указан дважды"), {name}));
        seen.push_back(name);
        // Flags refuse even an empty value: "--json=" leaves an empty string in value, which still
        // counts as given. allFrames stays a local variable because it reaches the command only as
        // a MaxFrames of 0.
        if (name == "--json" || name == "--no-pauses" || name == "--all-frames" || name == "--shadow") {
            if (value)
                throw EUsageError(Say(BRUSVEL_PHRASE("SimCommandLine", "у %1 не бывает значения"), {name}));
            (name == "--json"               ? command.Json
                    : name == "--no-pauses" ? command.NoPauses
                    : name == "--shadow"    ? command.Shadow
                                            : allFrames) = true;
            continue;
        }
        if (!value) {
            if (i + 1 >= args.size())
                throw EUsageError(Say(BRUSVEL_PHRASE("SimCommandLine", "у %1 нет значения"), {name}));
            // The next argument is taken as it stands, even with a leading dash, and the loop then
            // skips it as an option.
            value = args[++i];
        }
        // The type of the lower bound decides which type is parsed, so the callers spell it out.
        // The seed needs this most: its upper half would not fit into a signed 64-bit number.
        const auto number = [&](auto least, auto most) {
            const auto parsed = ParseNumber<decltype(least)>(*value, least, most);
            if (!parsed)
                throw EUsageError(
                    Say(BRUSVEL_PHRASE("SimCommandLine", "у %1 неверное значение «%2»: нужно целое от %3 до %4"),
                        {name, *value, std::to_string(least), std::to_string(most)}));
            return *parsed;
        };
        if (name == "--games") {
            command.Games = number(std::int64_t(1), std::int64_t(1000000));
            gamesGiven = true;
        } else if (name == "--seed") {
            command.Seed = number(std::uint64_t(0), std::numeric_limits<std::uint64_t>::max());
        } else if (name == "--max-figures") {
            command.Play.MaxFigures = number(std::int64_t(1), std::int64_t(1000000000000));
        } else if (name == "--moves-per-tick") {
            command.Play.MovesPerTick = number(std::int32_t(1), std::int32_t(1000000));
        } else if (name == "--gif") {
            if (value->empty())
                throw EUsageError(Say(BRUSVEL_PHRASE("SimCommandLine", "у %1 пустое имя файла"), {"--gif"}));
            command.GifPath = *value;
            // This mode is provisional: together with --replay the path names the GIF of the
            // replay, and the mode is replaced after the loop.
            command.Mode = TSimCommand::TMode::Gif;
        } else if (name == "--replay") {
            const auto game = ParseNumber<std::int64_t>(*value, 1, 1000000000000);
            if (!game && *value != "last")
                throw EUsageError(Say(BRUSVEL_PHRASE("SimCommandLine",
                                          "у --replay неверное значение «%1»: нужен номер партии от 1 или "
                                          "last"),
                    {*value}));
            // The word "last" does not parse as a number and is stored as 0. A typed 0 cannot be
            // confused with it, because numbers below 1 are refused above.
            command.ReplayNumber = game.value_or(0);
        } else if (name == "--max-frames") {
            command.MaxFrames = number(std::int64_t(1), std::int64_t(1000000000));
        } else if (name == "--history") {
            if (value->empty())
                throw EUsageError(Say(BRUSVEL_PHRASE("SimCommandLine", "у %1 пустое имя файла"), {"--history"}));
            command.HistoryPath = *value;
        }
    }
    const auto given = [&](const char* option) { return std::find(seen.begin(), seen.end(), option) != seen.end(); };
    // This check stands before the split by mode because the shadow belongs to both kinds of GIF.
    if (given("--shadow") && !given("--gif"))
        throw EUsageError(Say(BRUSVEL_PHRASE("SimCommandLine", "%1 бывает только вместе с %2"), {"--shadow", "--gif"}));
    if (given("--replay")) {
        // A replay takes its moves from the record, so the options that shape or report new games
        // have no meaning for it.
        for (const char* other : {"--games", "--seed", "--json", "--max-figures", "--moves-per-tick"})
            if (given(other))
                throw EUsageError(Say(BRUSVEL_PHRASE("SimCommandLine", "--replay не сочетается с %1"), {other}));
        for (const char* gifOnly : {"--no-pauses", "--max-frames", "--all-frames"})
            if (given(gifOnly) && !given("--gif"))
                throw EUsageError(
                    Say(BRUSVEL_PHRASE("SimCommandLine", "%1 бывает только вместе с %2"), {gifOnly, "--gif"}));
        if (given("--max-frames") && allFrames)
            throw EUsageError(
                Say(BRUSVEL_PHRASE("SimCommandLine", "%1 и %2 вместе не бывают"), {"--max-frames", "--all-frames"}));
        // Here 0 means no limit. A typed --max-frames starts at 1, so it cannot turn the limit off
        // by accident.
        if (allFrames)
            command.MaxFrames = 0;
        command.Mode = TSimCommand::TMode::Replay;
        return command;
    }
    // Reached only without --replay, so these options would otherwise be silently ignored.
    for (const char* replayOnly : {"--no-pauses", "--max-frames", "--all-frames", "--history"})
        if (given(replayOnly))
            throw EUsageError(
                Say(BRUSVEL_PHRASE("SimCommandLine", "%1 бывает только вместе с %2"), {replayOnly, "--replay"}));
    // A GIF shows a single game and is reported in one plain line. gamesGiven is needed because
    // "--games 1" leaves the same number as the default and could not be told from it afterwards.
    if (command.Mode == TSimCommand::TMode::Gif && (gamesGiven || command.Json))
        throw EUsageError(Say(BRUSVEL_PHRASE("SimCommandLine", "%1 не сочетается с --games и --json"), {"--gif"}));
    return command;
}

int RunSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    TSimCommand command;
    try {
        command = ParseCommandLine(args);
    } catch (const EUsageError& error) {
        return ReportUsageError(err, "brusvel-sim", error);
    }

    switch (command.Mode) {
    case TSimCommand::TMode::Help: out << Say(Help); return 0;

    case TSimCommand::TMode::Games: {
        // This mode shows no picture, so images without a size are enough; RecordGif uses
        // full-size surfaces instead.
        TImage imageGlass(0, 0);
        TImage imageNext(0, 0);
        TSimGame game(imageGlass, imageNext);
        std::vector<TGameResult> results;
        // One game object serves the whole series, and each game is seeded from the run's seed and
        // its own number. Game 3 is therefore the same whether 3 or 1000 games are played.
        for (std::int64_t number = 1; number <= command.Games; ++number)
            results.push_back(game.Play(GameSeed(command.Seed, number), command.Play));
        // The results are printed after the last game, since the mean, median and best need the
        // whole series.
        out << (command.Json ? GamesJson(command, results) : GamesTable(results));
        return 0;
    }

    case TSimCommand::TMode::Gif: {
        const TGifRecording recording = RecordGif(command.GifPath, command.Seed, command.Play, command.Shadow);
        // The error may come from opening the file or from finishing it, so a recording that has
        // played its game can still end here.
        if (recording.Error) {
            // The error is itself a phrase and is nested in this one, while the path goes in as it
            // stands.
            err << Say(TPhrase(BRUSVEL_PHRASE("SimCommandLine", "brusvel-sim: не удалось записать %1: %2"),
                       {TPhrase::AsIs(command.GifPath), *recording.Error}))
                << '\n';
            return 1;
        }
        out << Say(BRUSVEL_PHRASE("SimCommandLine", "Записан %1: кадров %2, %3"),
                   {command.GifPath, std::to_string(recording.Frames), GameLine(recording.Game)})
            << '\n';
        return 0;
    }

    case TSimCommand::TMode::Replay: return RunReplay(command, out, err);
    }
    // Each case above returns, so this line is reached only if Mode holds none of the listed
    // values.
    return 0;
}

} // namespace brusvel::sim
