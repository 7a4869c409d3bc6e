#pragma once

#include "menus/controls.h"

namespace morvel {

struct LanguageRowKind {
  double top;
  Language offers[3];  // by the language that is current
};

inline constexpr LanguageRowKind settings_LANG{
    200, {Language::English, Language::Spanish, Language::French}};
inline constexpr LanguageRowKind settings_LANG2{
    328, {Language::Spanish, Language::English, Language::English}};
inline constexpr LanguageRowKind settings_LANG3{
    392, {Language::French, Language::French, Language::Spanish}};

/// The first row is the current language and only leads back; the others switch to theirs.
class LanguageRow final : public TextButton {
 public:
  LanguageRow(Game& game, const LanguageRowKind& kind);

  void mouse_release() override;

 private:
  Label label() const override;

  const LanguageRowKind& kind;
  std::optional<Language> offered;  // none when the stored code is not one of the game's
};

}  // namespace morvel
