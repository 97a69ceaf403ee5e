#pragma once
// SoundManager: the game's music and sound effects, and the three player switches (sound
// effects, music, vibration) kept in the preference store as "SoundOn", "Music" and "Vibration"
// (1 on, anything else off; absent means on). Effects are one-shots on the effects player (its
// object's child 0), so they overlap; the theme plays on the music player (child 1), whose volume
// fades on game time. While a full-screen advertisement covers the game the switches are turned
// off and put back afterwards. Knows nothing of who asks for a sound.
#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "platform/Sequence.h"
#include "platform/audio/AudioClip.h"
#include "presentation/SFX.h"
#include "presentation/SoundPrefab.h"

namespace rungle {

class AudioPlayer;
class GameObject;
enum class AudioType : int;  // presentation/AudioType.h

class SoundManager : public ComponentOf<SoundManager> {
public:
    static constexpr const char* SOUND_KEY = "SoundOn";
    static constexpr const char* MUSIC_KEY = "Music";
    static constexpr const char* VIBRATION_KEY = "Vibration";
    /// The game's sound table, taken when the scene sets none.
    static constexpr const char* DEFAULT_TABLE = "sounds/SoundPrefab";

    /// The first manager created; cleared when it is destroyed and on engine shutdown.
    static inline SoundManager* Instance = nullptr;

    AudioPlayer* sfxPlayer = nullptr;    ///< child 0's player, taken when the first manager wakes
    AudioPlayer* musicPlayer = nullptr;  ///< child 1's player
    SoundPrefab soundPrefab;             ///< the sound table, set by the scene
    bool tempSoundBool = false;          ///< the switches as they were when an advertisement muted us
    bool tempMusicBool = false;
    /// Seconds of game time before the next singleCoin may sound. 0.1 after each one.
    float timerCoinSingle = 0;
    bool isChanging = false;   ///< a faded clip change runs
    SequenceHandle fadeIE;     ///< the volume fade in progress, or empty

    /// Makes a manager on `object` with its effects player ("SFX") and looping music player
    /// ("Music") as children 0 and 1, and the sound table from `tableAsset`. (A manager added
    /// bare to an object without children makes the same players and takes the game's table.)
    static SoundManager& AddTo(GameObject& object, const std::string& tableAsset = DEFAULT_TABLE);

    bool soundBool() const { return soundBool_; }
    bool musicBool() const { return musicBool_; }
    bool vibrateBool() const { return vibrateBool_; }

    /// Reads the three switches from the store (each on when its value is 1, default 1).
    void FetchData();
    /// Sound → soundBool, Vibration → vibrateBool, anything else → musicBool.
    bool IsActivating(AudioType type) const;
    /// Sets a switch and stores it; sound off stops the effects, music on starts the theme at 0.9
    /// and music off pauses it.
    void SetActivating(AudioType type, bool active);
    /// false: remembers the sound and music switches and turns both off (stored as 0); true: puts
    /// the remembered ones back. Called by the advertising adapter around an advertisement. A
    /// second opening keeps the first memory; a closing with nothing remembered changes nothing.
    void SetMusicAndSoundAds(bool on);

    /// volume 0..1; delaySec > 0 waits that long in game time and plays 0.15 louder. singleCoin
    /// sounds at most once per 0.1 s of game time.
    void PlaySFX(SFX name, float volume, float delaySec);
    /// Plays a clip if "SoundOn" in the store is 1 at the time of the call.
    void PlaySFX(const ClipRef& clip, float volume, float delaySec);
    void ClickSFX();
    void StopSFX();
    void PauseSFX();
    void ContinueSFX();

    void PlayMusic(SFX name, float volume);
    /// Does nothing for a missing clip or while the music player plays.
    void PlayMusic(const ClipRef& clip, float volume);
    /// Another clip: a 0.5 s fade out and in (noFade false), or a cut that keeps the playback
    /// position (useTime) or starts it over. The same clip: only the volume (and a start).
    void ChangeMusic(SFX name, float volume, bool noFade, bool useTime);
    /// Moves the music volume linearly to `volume` over `timeSec` of game time; a second call
    /// takes over from where the first one is.
    void FadeMusicVolume(float volume, float timeSec);
    void PauseMusic();
    /// Lowers a playing theme to 0.1 (it keeps playing).
    void StopMusic();
    void ContinueMusic();
    /// Sets the music volume; returns the one it had before.
    float ChangeVolumn(float volume);
    bool IsMusicPlaying() const;
    void Pause();
    void Continue();
    /// The success pattern of the haptics, if vibration is on.
    void Vibrate();

    /// Instance->PlaySFX; does nothing when there is no manager in the scene.
    static void Play(SFX name, float volume = 1, float delaySec = 0);
    /// The sound of a win: a jingle drawn from the sound set at 0.8 with the win effect over it at
    /// full volume; nothing when there is no manager in the scene.
    static void PlayWin();

    void Describe(nlohmann::json& out) const override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void TakePlayers();
    float MusicVolume() const;
    void SetMusicVolume(float volume);
    Sequence PlayDelayedIE(ClipRef clip, float volume, float delaySec);
    Sequence ChangeMusicIE(ClipRef clip, float volume);
    Sequence FadeMusicVolumeIE(float volume, float timeSec);

    bool soundBool_ = true;
    bool musicBool_ = true;
    bool vibrateBool_ = true;
    bool mutedForAd_ = false;  ///< between an advertisement's opening and its closing
};

}  // namespace rungle
