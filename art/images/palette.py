"""The colours that the logo, the buttons and the panels share."""

WHITE = "#ffffff"
BLACK = "#000000"
CREAM = "#fff4dd"
PLUM = "#33254f"
GOLD = "#ffc531"
AMBER = "#ee8f12"
GREEN = "#2fb673"
CORAL = "#f0605a"
VIOLET = "#9a62dd"

# Blue is the player's cube's alone, so that the eye finds it first.
BLUE = "#1c7dff"
PALE_BLUE = "#8fd3ff"
DEEP_BLUE = "#0b43c4"
