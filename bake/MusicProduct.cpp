// The soundtrack: three loops, each with bass, chords, melody and drums,
// written out as Audio/Music/Garage, Free and Race. Every loop is a whole
// number of bars and its ringing notes wrap round, so it repeats seamlessly.

#include <filesystem>
#include <vector>

#include "bake/BakeProduct.h"
#include "bake/MusicKit.h"
#include "engine/audio/synth/Wav.h"
#include "engine/core/Log.h"

namespace {

using namespace bake::music;

// Times are in beats, counted from the start of the phrase and not of the song, so one phrase can
// be placed at several bars.
struct Note {
    double beat;
    int midi;
    // How long the note is held; the instrument adds its own release after that.
    double beats;
};

// Drums by a pattern of sixteenths across one bar: 'x' plays, '.' rests.
void Drum(Song& song, const char* pattern, const engine::synth::Sound& hit, float gain,
          int fromBar = 0) {
    // Sixteen characters fill a bar of four beats, and a longer pattern would run on into the next
    // bar. Step 10 falls on beat 2.5. The hit is rendered once by the caller and mixed in at every
    // 'x'.
    for (int bar = fromBar; bar < song.bars; ++bar)
        for (int step = 0; pattern[step]; ++step)
            if (pattern[step] == 'x') song.Place(bar * 4 + step * 0.25, hit, gain);
}

// A note's beat may go past 4: the phrases below span 16 beats, or four bars. With fromBar 4, a
// note at beat 14 lands on beat 30 of the song. Each note is rendered afresh, as its pitch and
// length differ.
void Melody(Song& song, const std::vector<Note>& notes, int fromBar, bool lead, float gain) {
    for (const Note& note : notes) {
        const double seconds = note.beats * song.BeatSeconds();
        song.Place(fromBar * 4 + note.beat,
                   lead ? Lead(note.midi, seconds) : Pluck(note.midi, seconds), gain);
    }
}

// A relaxed theme for the garage: electric piano, round bass, soft drums.
engine::synth::Sound Garage() {
    Song song(98, 16);
    const std::vector<std::vector<int>> chords = {
        {60, 64, 67, 71}, {57, 60, 64, 67}, {53, 57, 60, 64}, {55, 59, 62, 65}};
    // One root for each chord, in the same order, one or two octaves below the chord's lowest
    // note; a change to one list needs the same change in the other.
    const int roots[] = {36, 33, 41, 43};
    for (int bar = 0; bar < song.bars; ++bar) {
        const auto& chord = chords[bar % 4];
        song.Place(bar * 4, ElectricPiano(chord, 1.4 * song.BeatSeconds()), 0.34f);
        // The first chord rings for about 2.38 beats and is gone before this one. This one rings
        // for about 2.18, so in the last bar it starts at beat 62.5 and wraps round to about beat
        // 0.68.
        song.Place(bar * 4 + 2.5, ElectricPiano(chord, 1.2 * song.BeatSeconds()), 0.26f);
        const int root = roots[bar % 4];
        // The comparison with 2.0 below is exact, as the value comes straight from this list; that
        // note sounds an octave up.
        for (double beat : {0.0, 1.5, 2.0, 3.5})
            song.Place(bar * 4 + beat,
                       Bass(root + (beat == 2.0 ? 12 : 0), 0.4 * song.BeatSeconds(), 700), 0.42f);
    }
    Drum(song, "x.........x.....", Kick(), 0.75f);
    Drum(song, "....x.......x...", Clap(), 0.32f);
    Drum(song, "x.x.x.x.x.x.x.x.", Hat(false), 0.11f);
    // Starts at bar 1, so the loop opens with a bar that has no open hat of its own.
    Drum(song, ".............x..", Hat(true), 0.07f, 1);
    const std::vector<Note> phrase = {
        {0, 76, 0.5},   {0.5, 79, 0.5}, {1, 81, 1},    {2.5, 79, 0.5}, {3, 76, 1},
        {4.5, 74, 0.5}, {5, 72, 1},     {6, 74, 0.5},  {6.5, 76, 1.5}, {8, 79, 1},
        {9, 76, 0.5},   {9.5, 74, 0.5}, {10, 72, 1.5}, {12, 69, 0.5},  {12.5, 72, 0.5},
        {13, 74, 1},    {14, 72, 2}};
    // The phrase is four bars long, so these three passes join end to end and leave bars 12 to 15
    // for the higher one.
    for (int bar : {0, 4, 8})
        Melody(song, phrase, bar, false, 0.3f);
    std::vector<Note> higher = phrase;
    for (Note& note : higher)
        note.midi += 12;
    Melody(song, higher, 12, false, 0.2f);
    // Comes after the last Place, since the sum of the parts can go beyond full scale.
    Master(song.mix, -3.0f);
    return song.mix;
}

// The free-drive theme: a steady four-on-the-floor with a pad and a lead.
engine::synth::Sound Free() {
    Song song(118, 16);
    // The third chord has four notes and the others three; Pad averages its voices, so the level
    // holds.
    const std::vector<std::vector<int>> chords = {
        {57, 60, 64}, {53, 57, 60}, {48, 52, 55, 60}, {55, 59, 62}};
    const int roots[] = {33, 29, 36, 31};
    for (int bar = 0; bar < song.bars; ++bar) {
        song.Place(bar * 4, Pad(chords[bar % 4], 3.8 * song.BeatSeconds()), 0.3f);
        const int root = roots[bar % 4];
        // Eighths 3 and 7, on beats 1.5 and 3.5, jump up an octave.
        for (int eighth = 0; eighth < 8; ++eighth)
            song.Place(bar * 4 + eighth * 0.5,
                       Bass(root + (eighth % 4 == 3 ? 12 : 0), 0.3 * song.BeatSeconds(), 950),
                       0.4f);
    }
    Drum(song, "x...x...x...x...", Kick(), 0.8f);
    Drum(song, "....x.......x...", Snare(), 0.38f);
    Drum(song, "..x...x...x...x.", Hat(false), 0.14f);
    // Together with the pattern above, steps 2, 6, 10 and 14 are struck twice and so stand out
    // over steps 0, 4, 8 and 12.
    Drum(song, "x.x.x.x.x.x.x.x.", Hat(false), 0.06f);
    const std::vector<Note> hook = {
        {0, 69, 0.75},    {0.75, 72, 0.75}, {1.5, 76, 1},   {3, 74, 0.5},    {3.5, 72, 0.5},
        {4, 77, 1.5},     {6, 76, 0.5},     {6.5, 74, 0.5}, {7, 72, 1},      {8, 72, 0.75},
        {8.75, 76, 0.75}, {9.5, 79, 1},     {11, 77, 0.5},  {11.5, 76, 0.5}, {12, 74, 1.5},
        {14, 71, 1},      {15, 74, 1}};
    // The lead and the plucked answer take turns: the answer has bars 0 to 3 and 8 to 11, the hook
    // the four bars after each.
    for (int bar : {4, 12})
        Melody(song, hook, bar, true, 0.22f);
    const std::vector<Note> answer = {{0, 81, 0.5}, {2, 79, 0.5},  {4, 81, 0.5},  {6, 84, 0.5},
                                      {8, 79, 0.5}, {10, 76, 0.5}, {12, 78, 0.5}, {14, 79, 0.5}};
    for (int bar : {0, 8})
        Melody(song, answer, bar, false, 0.2f);
    Master(song.mix, -3.0f);
    return song.mix;
}

// The race theme: fast, with a pumping bass and a running arpeggio.
engine::synth::Sound Race() {
    Song song(140, 16);
    const std::vector<std::vector<int>> chords = {
        {64, 67, 71}, {60, 64, 67}, {55, 59, 62, 67}, {62, 66, 69}};
    const int roots[] = {28, 24, 31, 26};
    for (int bar = 0; bar < song.bars; ++bar) {
        const auto& chord = chords[bar % 4];
        song.Place(bar * 4, Pad(chord, 3.9 * song.BeatSeconds()), 0.22f);
        const int root = roots[bar % 4];
        for (int sixteenth = 0; sixteenth < 16; ++sixteenth) {
            // Skips the pluck as well as the bass. The kick's extra hit on sixteenth 14 is not
            // skipped, so there all three sound together.
            if (sixteenth % 4 == 0) continue;  // room for the kick
            // The comparison counts as 1 or 0, so sixteenths 6 and 14 play an octave higher.
            song.Place(bar * 4 + sixteenth * 0.25,
                       Bass(root + 12 * (sixteenth % 8 == 6), 0.18 * song.BeatSeconds(), 1300),
                       0.36f);
            // With three notes the arpeggio shifts against the beat: sixteenths 1, 2, 3, 5 take
            // notes 1, 2, 0, 2. With four notes the index is never 0, because those sixteenths are
            // skipped, and the lowest note is left to the pad.
            const int tone = chord[size_t(sixteenth) % chord.size()] + 12;
            song.Place(bar * 4 + sixteenth * 0.25, Pluck(tone, 0.2 * song.BeatSeconds()), 0.13f);
        }
    }
    Drum(song, "x...x...x...x.x.", Kick(), 0.85f);
    Drum(song, "....x.......x...", Snare(), 0.4f);
    Drum(song, "....x.......x...", Clap(), 0.2f);
    Drum(song, "xxxxxxxxxxxxxxxx", Hat(false), 0.07f);
    Drum(song, "..x...x...x...x.", Hat(true), 0.05f);
    const std::vector<Note> riff = {{0, 76, 1},  {1, 79, 0.5},  {1.5, 78, 0.5},  {2, 76, 1},
                                    {3, 71, 1},  {4, 72, 1.5},  {5.5, 74, 0.5},  {6, 76, 2},
                                    {8, 79, 1},  {9, 81, 0.5},  {9.5, 79, 0.5},  {10, 78, 1},
                                    {11, 74, 1}, {12, 78, 1.5}, {13.5, 76, 0.5}, {14, 74, 2}};
    // Bars 0 to 3 have no melody; the riff then alternates with its higher, plucked copy in bars 8
    // to 11.
    for (int bar : {4, 12})
        Melody(song, riff, bar, true, 0.24f);
    std::vector<Note> higher = riff;
    for (Note& note : higher)
        note.midi += 12;
    Melody(song, higher, 8, false, 0.16f);
    Master(song.mix, -3.0f);
    return song.mix;
}

bool MakeMusic(const bake::BakeContext& context) {
    const auto folder = context.out / "Audio" / "Music";
    // An existing folder is fine; a failure to create one throws before anything is rendered.
    std::filesystem::create_directories(folder);
    engine::synth::WriteWav(folder / "Garage.wav", Garage());
    engine::synth::WriteWav(folder / "Free.wav", Free());
    engine::synth::WriteWav(folder / "Race.wav", Race());
    return true;
}

// Hands MakeMusic over under the name "music" when this constant is constructed; nothing else here
// refers to the function.
const bake::Registrar kMusic("music", MakeMusic);

}  // namespace
