#pragma once

#include "common/preferences.h"
#include "menus/controls.h"

namespace morvel {

struct SettingKind {
  const Preference& preference;
  double top;
  Text text;
  /// A row with a text for "off" has no box.
  std::optional<Text> text_when_off = {};
  /// For a setting that does not wait for the next room.
  void (*apply)(Game&, bool on) = nullptr;
  bool (*is_locked)(const Game&) = nullptr;
  bool ticked_when_locked = false;
};

// Video & Audio
extern const SettingKind settings_into;
extern const SettingKind settings_full;
extern const SettingKind settings_reducemotion;
extern const SettingKind settings_vsync;
extern const SettingKind settings_soundeffects;
extern const SettingKind settings_playmusic;
extern const SettingKind settings_graphics;

// Controls. The last three follow rows above them, which must be on the same screen.
extern const SettingKind settings_mobile;
extern const SettingKind settings_caminvert;
extern const SettingKind settings_keyboard;
extern const SettingKind settings_arrows;
extern const SettingKind settings_noswipe;

/// Switches one preference and stores it at once. A stored value other than 0 or 1 is left alone.
class SettingRow final : public MarkedTextButton {
 public:
  SettingRow(Game& game, const SettingKind& kind)
      : MarkedTextButton(game), kind(kind), value(kind.preference.stored(game.files)) {}

  /// What another row of the screen holds.
  static double value_of(const Game& game, const SettingKind& kind);

  void mouse_release() override;

 private:
  Label label() const override;
  std::optional<Icon> mark(Vec2 label_start) const override;
  bool locked() const { return kind.is_locked && kind.is_locked(game); }
  bool is_switch() const { return value == 0 || value == 1; }

  const SettingKind& kind;
  double value;
};

}  // namespace morvel
