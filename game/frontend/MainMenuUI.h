#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/runtime/World.h"
#include "engine/ui/Text.h"

namespace hc {

class AudioSource;
class TypeRegistry;

// The main menu: the coin total, the one-time privacy notice, the visit
// counter, the banner, and the buttons to play, rate, read the privacy
// policy, see more games, remove ads and quit.
class MainMenuUI : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  static inline Handle<MainMenuUI> instance;
  static inline bool firstLoad = false;  // read by nothing; kept for the scenes' contract

  std::string BtnClickClip;
  Handle<Text> scores;
  std::int32_t myscore = 0;
  Handle<GameObject> PrivacyPolicyPanel;

  void Awake() override { instance = this; }
  void Start() override;
  void Update() override { showScore(); }

  void PlaySound();
  void btn_Play();
  void btn_RemoveAds();
  void btn_More_Fun();
  void btn_rate_Now();
  void btn_privacy_policy();
  void PrivacyAccept();
  void GameExit();

 private:
  void countVisit();
  void showScore();
  // Opens the link set as `setting` (engine/platform/Settings), https only.
  void openLink(std::string_view setting);

  Handle<AudioSource> srcBtnClick;
};

}  // namespace hc
