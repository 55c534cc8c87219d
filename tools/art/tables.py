"""What every picture and sound of the game is made from. A row names the file (its sprite key
without "Assets/") and a recipe: an icon of a pinned set on a badge, or a shape the tool draws.
Adding art for a new key is one row here, then `./run art`.
"""

# The one palette every drawn thing uses (R, G, B).
INK = (62, 39, 25)          # outlines and dark text
CREAM = (255, 244, 220)     # panel faces
SAND = (240, 214, 166)      # panel borders, wood light
WOOD = (160, 104, 58)       # wood, frames
ORANGE = (245, 154, 46)     # main buttons
GOLD = (250, 200, 60)       # currencies, highlights
TEAL = (58, 184, 170)
BLUE = (74, 144, 226)
GREEN = (108, 192, 74)
RED = (226, 82, 74)
PURPLE = (155, 89, 182)
GREY = (140, 140, 150)
NIGHT = (40, 52, 78)        # screen backgrounds

# Badge colours by quality 1..6 (white, green, blue, purple, orange, red).
QUALITY = {1: (190, 190, 200), 2: GREEN, 3: BLUE, 4: PURPLE, 5: ORANGE, 6: RED}

TW = "twemoji"
GI = "game-icons"

# Facilities: (name on the board, game-icons name, badge colour, id, footprint in cells).
PROPS = [
    ("Cooking Pot", "cooking-pot", ORANGE, 1, (1, 1)),
    ("Effigy", "totem-head", WOOD, 2, (1, 1)),
    ("Scarecrow", "scarecrow", GREEN, 3, (1, 1)),
    ("Target", "archery-target", RED, 4, (1, 1)),
    ("Bush", "berry-bush", GREEN, 5, (1, 1)),
    ("Fountain", "fountain", TEAL, 6, (1, 1)),
    ("Smithy", "anvil", GREY, 7, (1, 1)),
    ("Divine Tower", "tower-flag", PURPLE, 8, (1, 1)),
    ("Well", "well", BLUE, 9, (1, 1)),
    ("Torch", "torch", ORANGE, 10, (1, 1)),
    ("Cropland", "wheat", GOLD, 11, (1, 1)),
    ("Shield Camp", "checked-shield", BLUE, 101, (1, 1)),
    ("Sword Camp", "crossed-swords", RED, 102, (1, 1)),
    ("Archer Camp", "bow-arrow", GREEN, 103, (1, 1)),
    ("Mage Tower", "wizard-staff", PURPLE, 104, (1, 1)),
    ("Ballista", "ballista", WOOD, 201, (1, 1)),
    ("Trebuchet", "trebuchet", WOOD, 202, (1, 1)),
    ("Lightning Rod", "lightning-arc", GOLD, 203, (1, 1)),
    ("Bird Nest", "nest-birds", TEAL, 204, (1, 1)),
    ("Seesaw", "divert", ORANGE, 205, (1, 1)),
    ("Mirror", "mirror-mirror", BLUE, 206, (1, 1)),
]
PROP_LEVELS = 5

# Obstacles on the board (relics): name, id, twemoji or game-icons, colour.
RELICS = [
    ("Old Log", 1, (GI, "log"), WOOD),
    ("Fallen Tree", 2, (TW, "deciduous-tree"), GREEN),
    ("Boulder", 3, (TW, "rock"), GREY),
    ("Rock Pile", 4, (GI, "stone-pile"), GREY),
    ("Ore Vein", 5, (GI, "ore"), PURPLE),
    ("Pond", 6, (TW, "water-wave"), BLUE),
    ("Supply Crate", 7, (TW, "package"), WOOD),
    ("Treasure Chest", 8, (TW, "treasure-chest"), GOLD),
    ("Stump Ring", 9, (GI, "stump-regrowth"), WOOD),
]

# Currencies and items by money id: the icon and the badge quality.
MONEY = {
    1: (TW, "coin"), 2: (TW, "money-bag"), 3: (TW, "ticket"), 4: (GI, "wood-pile"), 5: (TW, "high-voltage"),
    6: (TW, "gem-stone"), 7: (TW, "old-key"), 8: (TW, "key"), 9: (TW, "crystal-ball"), 10: (TW, "large-blue-diamond"),
    11: (TW, "four-leaf-clover"), 12: (TW, "rock"), 13: (TW, "gear"), 14: (TW, "admission-tickets"),
    16: (TW, "puzzle-piece"), 17: (GI, "ore"), 18: (GI, "crystal-growth"), 19: (TW, "fish"),
    20: (TW, "shark"), 21: (TW, "tropical-fish"), 22: (TW, "scroll"), 23: (GI, "hand-saw"), 24: (TW, "pick"),
    25: (GI, "spade"), 26: (GI, "fishing-hook"), 27: (TW, "hammer"), 28: (TW, "game-die"), 29: (TW, "spiral-shell"),
    30: (TW, "oyster"), 1001: (TW, "package"), 1002: (GI, "wooden-crate"),
}
# Facility pieces by money id: the facility they turn into.
PIECES = {
    101: "Shield Camp", 102: "Sword Camp", 103: "Archer Camp", 104: "Mage Tower", 105: "Ballista", 106: "Trebuchet",
    107: "Lightning Rod", 108: "Bird Nest", 109: "Seesaw", 110: "Mirror", 111: "Cooking Pot",
    201: "Effigy", 202: "Scarecrow", 203: "Target", 204: "Bush",
    301: "Fountain", 302: "Smithy", 303: "Divine Tower", 304: "Well", 305: "Torch", 306: "Cropland",
}
# Pieces show their facility; blueprints (401-406) their equipment part.
BLUEPRINTS = {401: "broadsword", 402: "gem-pendant", 403: "ring", 404: "chest-armor", 405: "crested-helmet",
              406: "boots"}

# Equipment icons by the equipment row's icon field, and the six part icons.
EQUIP = {
    "1101": "high-shot", "1102": "broadsword", "1103": "battle-axe", "1104": "wizard-staff",
    "1201": "necklace", "1202": "gem-pendant", "1301": "ring", "1302": "diamond-ring",
    "1401": "leather-armor", "1402": "chain-mail", "1501": "visored-helm", "1502": "horned-helm",
    "1601": "boots", "1602": "winged-leg",
}
# The letters follow the parts' icon table (Constants::EquipType): D the helmet, E the armor.
EQUIP_PARTS = {"A": "broadsword", "B": "gem-pendant", "C": "ring", "D": "crested-helmet", "E": "chest-armor",
               "F": "boots"}

# Cards: the icons cycle through these, each card its own colour by its group.
CARD_ICONS = [
    "sword-wound", "heart-plus", "heavy-arrow", "flame", "ice-bolt", "lightning-helix", "poison-bottle",
    "health-potion", "speedometer", "hourglass", "fist", "bolt-shield", "magic-swirl", "sword-clash",
    "arrow-cluster", "fire-ray", "frozen-orb", "tornado", "meteor-impact", "chain-lightning", "whirlwind",
    "fireball", "healing", "barbed-arrow", "sword-spin", "holy-symbol", "spider-web", "crystal-growth",
]
CARDS = list(range(1001, 1062)) + [1101, 1102, 1103, 1104, 1105, 1106, 1201, 1202, 1203, 1204, 1301, 1302]

# Units by monster id: a twemoji face or figure.
UNITS = {
    "k1": "person-with-crown", "m_dunb": "guard", "m_jianb": "person-fencing", "m_gongjb": "bow-and-arrow",
    "m_fas": "man-mage", "m_feix": "eagle", "t_ballista": "bow-and-arrow", "t_trebuchet": "rock",
    "t_lightning": "high-voltage", "t_birdnest": "bird", "t_seesaw": "playground-slide", "t_mirror": "mirror",
    "e01": "zombie", "e02": "man-running", "e03": "ogre", "e04": "skull", "e05": "goblin", "e06": "rock",
    "e07": "smiling-face-with-horns", "e08": "bomb", "e09": "mage", "e10": "cactus", "e11": "worm",
    "e12": "man-zombie", "e13": "wind-face", "e14": "articulated-lorry", "e15": "egg", "e16": "cold-face",
    "b1": "troll", "b2": "eye", "b3": "snowman", "b7": "spider",
    # the units family's own rows
    "m1": "person-fencing", "m2": "guard",
}

SKINS = {1: "crown", 2: "shield", 3: "dragon-head", 11: "crown", 12: "laurel-crown", 21: "cape", 22: "angel-wings",
         31: "crossed-swords", 41: "mustache"}
PROP_SKINS = {10101: "checked-shield", 10102: "castle", 10201: "crossed-swords", 10301: "bow-arrow",
              10401: "wizard-staff", 20101: "ballista", 20102: "ballista"}
FOOD = {1: "pot-of-food", 2: "poultry-leg", 3: "pie"}  # twemoji, "stew" falls to pot-of-food
RECHARGE = {1: 1, 2: 2, 3: 3, 4: 4, 5: 5, 6: 6}  # gem piles of growing size
TALENTS = {11: "axe-in-stump", 12: "wood-pile", 21: "stone-crafting", 22: "stone-block", 31: "mining",
           32: "ore", 41: "fishing-hook", 42: "fishing-net", 51: "hammer-nails", 52: "gear-hammer"}
MANOR = ["hut", "house", "house-with-garden", "houses", "derelict-house", "office-building", "classical-building",
         "stadium", "castle", "japanese-castle"]  # twemoji, levels 1..10

# Home and bottom-bar buttons: file name -> (set, icon, badge colour).
MAIN_BUTTONS = {
    "announcementBtn": (TW, "loudspeaker", BLUE), "challengeBtn": (TW, "crossed-swords", RED),
    "collectBtn": (TW, "wrapped-gift", ORANGE), "diceBtn": (TW, "game-die", PURPLE),
    "gift3DBtn": (TW, "wrapped-gift", RED), "levelPassBtn": (TW, "trophy", GOLD),
    "luckBtn": (TW, "four-leaf-clover", GREEN), "noAdBtn": (TW, "prohibited", GREY),
    "packBtn": (TW, "shopping-bags", TEAL), "passRewardBtn": (TW, "sports-medal", ORANGE),
    "relicsTalentBtn": (TW, "hammer-and-wrench", WOOD), "sweepBtn": (TW, "broom", TEAL),
    "trailChallengeBtn": (TW, "world-map", GREEN), "vipCardBtn": (TW, "crown", PURPLE),
}
BOTTOM_BUTTONS = {
    "ButtonTalent": (TW, "glowing-star", PURPLE), "ButtonPlay": (TW, "crossed-swords", ORANGE),
    "ButtonEquip": (TW, "shield", BLUE), "ButtonStore": (TW, "shopping-cart", GREEN),
    "ButtonFacility": (TW, "hut", WOOD),
}
# Single pictures of the screens: file -> (set, icon, size, badge colour or None).
UI_ICONS = {
    "Texture/Main/Card/ui_card26.png": (TW, "two-hearts", 128, None),
    "Texture/Main/Card/ui_card28.png": (TW, "cross-mark", 128, None),
    "Texture/Main/Card/ui_card_bag.png": (TW, "flower-playing-cards", 200, None),
    "Texture/Main/Card/ui_card_ball.png": ("glow", None, 64, GOLD),
    "Texture/Main/Card/ui_card_xb.png": ("dot", None, 96, GREY),
    "Texture/Main/Card/ui_card_xf.png": (TW, "cross-mark", 96, None),
    "Texture/RelicsTalent/node_lock.png": (TW, "locked", 72, None),
    "Texture/RelicsTalent/node_unlocked.png": (TW, "check-mark-button", 64, None),
    "Texture/UI/announcement.png": ("panel-picture", None, (760, 380), BLUE),
    "Texture/UI/giftbox.png": (TW, "wrapped-gift", 150, None),
    "Texture/UI/icon_setting.png": (TW, "gear", 96, None),
    "Texture/UI/loading.png": (GI, "cycle", 140, None),
    "Texture/UI/lock.png": (TW, "locked", 72, None),
    "Texture/UI/logo.png": ("logo", None, 640, None),
    "Texture/UI/login_character.png": (TW, "person-with-crown", 600, None),
    "Texture/UI/pass_chest.png": (TW, "treasure-chest", 260, None),
    "Texture/UI/red_dot.png": ("dot", None, 32, RED),
    "Texture/UI/sweep.png": (TW, "broom", 300, None),
    "Texture/UI/tick.png": (TW, "check-mark-button", 64, None),
    "Texture/UI/video.png": (TW, "clapper-board", 72, None),
    "Texture/Tutorial/hand.png": (TW, "backhand-index-pointing-up", 120, None),
    "Texture/Tutorial/speaker.png": (TW, "person-with-crown", 200, None),
    "Texture/Effect/ui_getEquip.png": ("glow", None, 200, GOLD),
    "Texture/Effect/ice.png": (TW, "ice", 128, None),
    "Texture/Game/king.png": (TW, "crown", 128, None),
    "Texture/Icon/Money/unknown.png": (TW, "red-question-mark", 128, None),
    "Texture/Game/wall.png": (TW, "brick", 64, None),
}
# Battle pictures: bullets and effects (file under Sprites/) -> (set, icon, size, turn). A shot is
# turned so that its picture's top points where it flies: the turn (degrees, anticlockwise) brings
# a drawn point there (the arrow icons point down to the right).
BULLETS = {
    "arrow": (GI, "dart", 64, 135), "stone": (TW, "rock", 48, None), "fireball": (TW, "fire", 56, None),
    "ice": (TW, "snowflake", 56, None), "lightning": (TW, "high-voltage", 56, None), "bomb": (TW, "bomb", 56, None),
    "magic": (TW, "sparkles", 56, None), "bolt": (GI, "broadhead-arrow", 64, 135), "poison": (TW, "green-circle", 40, None),
}
EFFECTS_ART = {
    "giftbox": (TW, "wrapped-gift", 96), "merge": (TW, "sparkles", 128), "merge_hint": (TW, "up-arrow", 64),
    "cd_hint": (TW, "hourglass-not-done", 64), "bubble": (TW, "speech-balloon", 64), "summon": (TW, "dizzy", 96),
    "buff": (TW, "glowing-star", 96), "heal": (TW, "growing-heart", 96), "shield": (TW, "shield", 96),
    "freeze": (TW, "ice", 96), "stun": (TW, "dizzy", 64), "explosion": (TW, "collision", 128),
    "Hit": (TW, "collision", 64), "Hit2": (TW, "high-voltage", 64),
}
# Frame sequences (Sprites/Effect/<name>_<i>.png) for the animators that play frames.
EFFECT_FRAMES = {"hit": 4}

AVATARS = {1: "person-with-crown", 2: "princess", 3: "man-mage", 4: "guard"}

# Sounds: name -> sox synth recipe (see art.py SOUNDS). Effects are short; music loops.
EFFECTS = [
    "ui_open", "ui_close", "ui_error", "ui_tips", "ui_reward", "ui_select", "ui_switch", "ui_play",
    "ui_reroll", "ui_battle", "ui_wave", "ui_choice", "ui_carddown",
    "ui_card1", "ui_card2", "ui_card3", "ui_card4", "ui_card5", "ui_card6", "ui_card7",
    "ui_dice1", "ui_dice2", "ui_dice3", "ui_dice4", "ui_equip", "ui_unequip", "ui_skin", "ui_starUp",
    "ui_levleFac", "ui_talentShow", "ui_assign", "ui_cancel", "ui_pickup", "ui_wheel", "ui_Igniting",
    "ui_gameWin", "ui_gameDefeat",
    "pickup", "fangzhi", "merge", "select", "hit_wall", "kingSpawn", "skill_gunmu2", "hit", "hit1",
]
MUSIC = ["bg1", "battle1", "battle2", "battle3"]

# --- Battle effects in motion (frame sequences drawn by art.py) ---------------------------------
# Sprites/Effect/<name>_<i>.png: name -> (drawing, frames, size). Each plays through its animator
# (Assets/Animators/<name>.json): a shot striking a unit, the wall struck, a blast, a unit's death.
EFFECT_MOTION = {
    "strike": ("strike", 4, 96),
    "wallhit": ("dust", 4, 96),
    "blast": ("blast", 5, 128),
    "poof": ("poof", 5, 96),
}
# The star pips of a card's level in the card choice: lit and unlit.
CARD_STARS = {"Texture/Game/choose/star_on.png": GOLD, "Texture/Game/choose/star_off.png": (150, 140, 160)}
# The archer minion as an archer (an elf), not as a bow lying on the field.
UNITS["m_gongjb"] = "man-elf"

# --- The equipment screens ---------------------------------------------------------------------
# The King's first look (one skin per position), and the screens' arrows and the all-parts filter.
SKINS.update({101: "crown", 201: "cloak", 301: "broadsword", 701: "sparkles"})
# The parts the King's preview wears (Sprites/King/skin<id>.png), by skin id: the icon and its
# colour; a suit is the King's own figure in its colour.
KING_PARTS = {101: ("crown", GOLD), 11: ("crown", (255, 225, 120)), 12: ("laurel-crown", GREEN),
              201: ("cloak", (150, 110, 80)), 21: ("cloak", RED), 22: ("angel-wings", (235, 235, 255)),
              301: ("broadsword", (210, 210, 220)), 31: ("sword-brandish", GOLD),
              701: ("sparkles", GOLD), 41: ("mustache", WOOD)}
UI_ICONS.update({
    "Texture/Equip/ui_arrow_up.png": (TW, "up-arrow", 64, None),
    "Texture/Equip/ui_arrow_right.png": (TW, "right-arrow", 96, None),
    "Texture/Equip/ui_filter_all.png": (GI, "stack", 96, None),
})

# --- The facility and talent screens ----------------------------------------------------------
# Skins of the facility skin tab (game-icons), by skin id.
PROP_SKINS.update({10103: "crown", 10202: "sword-clash", 10203: "dragon-head", 10302: "pine-tree",
                   10402: "wizard-face", 10403: "star-formation"})
UI_ICONS.update({
    # The facility list's upgrade hint and the stat rows' icons.
    "Texture/UI/Main/Facility/arrow_up.png": (TW, "up-arrow", 64, None),
    "Texture/Icon/Buff_tb/atk.png": (TW, "crossed-swords", 64, None),
    "Texture/Icon/Buff_tb/hp.png": (TW, "red-heart", 64, None),
    "Texture/Icon/Buff_tb/wallHp.png": (TW, "brick", 64, None),
    "Texture/Icon/Buff_tb/cdAtk.png": (TW, "hourglass-done", 64, None),
    "Texture/Icon/Buff_tb/atkDelta.png": (TW, "shield", 64, None),
    "Texture/Icon/Buff_tb/time.png": (TW, "stopwatch", 64, None),
    "Texture/Icon/Buff_tb/atkRange1.png": (GI, "archery-target", 64, None),
    "Texture/Icon/Buff_tb/bombRange.png": (TW, "bomb", 64, None),
    # The talent screen: the three tracks, the manor's marker and income button, the walkers.
    "Texture/Talent/type1.png": (TW, "brick", 140, None),
    "Texture/Talent/type2.png": (TW, "crossed-swords", 140, None),
    "Texture/Talent/type3.png": (TW, "red-heart", 140, None),
    "Texture/Talent/ui_tfjm7.png": (TW, "castle", 64, None),
    "Texture/Talent/manor_btn.png": (TW, "money-bag", 160, None),
    "Texture/Talent/npc1.png": (TW, "man-farmer", 128, None),
    "Texture/Talent/npc2.png": (TW, "woman-farmer", 128, None),
    "Texture/Talent/npc3.png": (TW, "old-man", 128, None),
    # The talent properties of the half-way rewards.
    "Texture/Icon/Talent/OfflineRewardMaxTime.png": (TW, "alarm-clock", 128, None),
    "Texture/Icon/Talent/AddBattleGoldDelta.png": (TW, "money-bag", 128, None),
    "Texture/Icon/Talent/AddExpDelta.png": (TW, "books", 128, None),
})
# The manor's buildings by resource name: each node grows from a plot to its last building.
MANOR_RES = {
    "tower_1": "building-construction", "tower_2": "house", "tower_3": "classical-building",
    "house_1": "derelict-house", "house_2": "house-with-garden", "farm_1": "seedling", "farm_2": "sheaf-of-rice",
    "garden_1": "herb", "garden_2": "fountain",
}
UI_ICONS.update({"Texture/Talent/Manor/%s.png" % res: (TW, icon, 200, None) for res, icon in MANOR_RES.items()})
# Nine-sliced rows of the facility detail (borders in assets/manifest.json): milestone and star
# level rows, reached and not yet, and their level badges.
NINE_SLICES = {
    "Texture/UI/Main/Facility/Detail/ui_ssxq8.png": ((96, 64), CREAM, INK, 20),
    "Texture/UI/Main/Facility/Detail/ui_ssxq9.png": ((96, 64), (176, 170, 160), (70, 64, 60), 20),
    "Texture/UI/Main/Facility/Detail/lv_unlock.png": ((64, 48), ORANGE, INK, 18),
    "Texture/UI/Main/Facility/Detail/lv_lock.png": ((64, 48), GREY, (70, 64, 60), 18),
    # The card bag's cards, face down and face up, and a relic talent node's frame.
    "Texture/Main/Card/ui_card_back.png": ((152, 200), PURPLE, INK, 22),
    "Texture/Main/Card/ui_card_front.png": ((152, 200), CREAM, INK, 22),
    "Texture/RelicsTalent/node_frame.png": ((128, 128), SAND, INK, 26),
}

# --- The shop's pictures: store boxes, the later stage packs, the pass purchase art -------------
# file -> (set, icon, size, badge colour), each drawn as a badge.
SHOP_ART = {
    "Texture/Store/box_facility1.png": (TW, "package", 256, TEAL),
    "Texture/Store/box_facility2.png": (TW, "toolbox", 256, (190, 190, 200)),
    "Texture/Store/box_equip1.png": (TW, "treasure-chest", 256, GOLD),
    "Texture/Store/box_equip2.png": (TW, "crystal-ball", 256, PURPLE),
    "Texture/Pack/chapter5.png": (TW, "wrapped-gift", 200, PURPLE),
    "Texture/Pack/chapter6.png": (TW, "wrapped-gift", 200, PURPLE),
    "Texture/Pass/buy2.png": (TW, "trophy", 420, BLUE), "Texture/Pass/buy3.png": (TW, "crown", 420, BLUE),
    "Texture/Pass/buy5.png": (TW, "trophy", 420, PURPLE), "Texture/Pass/buy6.png": (TW, "crown", 420, PURPLE),
    "Texture/Pass/buy8.png": (TW, "trophy", 420, RED), "Texture/Pass/buy9.png": (TW, "crown", 420, RED),
    "Texture/Pass/buy11.png": (TW, "spiral-shell", 420, TEAL),
}

# --- The live events: the dice board, the 3D gift and the lucky spin ---------------------------
# Tiles (0 money, 1 gold chest, 2 the shortcut's entrance, 3 the shortcut), the board's back and
# the roll and multiplier buttons: rounded faces.
NINE_SLICES.update({
    "Texture/UI/DiceGame/tile0.png": ((96, 96), CREAM, INK, 18),
    "Texture/UI/DiceGame/tile1.png": ((96, 96), GOLD, INK, 18),
    "Texture/UI/DiceGame/tile2.png": ((96, 96), TEAL, INK, 18),
    "Texture/UI/DiceGame/tile3.png": ((96, 96), (170, 220, 240), INK, 18),
    "Texture/UI/DiceGame/bg.png": ((128, 128), (120, 196, 224), (80, 150, 190), 8),
    "Texture/UI/DiceGame/btn_big.png": ((128, 80), ORANGE, INK, 30),
    "Texture/UI/DiceGame/btn_big1.png": ((128, 80), GREY, INK, 30),
    "Texture/UI/DiceGame/btn_big3.png": ((128, 80), GREEN, INK, 30),
    "Texture/UI/DiceGame/btn_small.png": ((96, 64), BLUE, INK, 24),
    "Texture/UI/DiceGame/btn_smallb.png": ((96, 64), GREEN, INK, 24),
    "Texture/UI/DiceGame/btn_smallc.png": ((96, 64), PURPLE, INK, 24),
    "Texture/UI/DiceGame/btn_smalld.png": ((96, 64), RED, INK, 24),
    "Texture/UI/LuckySpin/slot.png": ((96, 96), CREAM, INK, 18),
    "Texture/UI/LuckySpin/bar_back.png": ((48, 24), (60, 44, 36), INK, 11),
    "Texture/UI/LuckySpin/bar_fill.png": ((48, 24), ORANGE, INK, 11),
})
UI_ICONS.update({"Texture/UI/DiceGame/Dice_%d.png" % n: (GI, "dice-six-faces-" + word, 150, None)
                 for n, word in enumerate(["one", "two", "three", "four", "five", "six"], 1)})
UI_ICONS.update({
    "Texture/UI/DiceGame/token.png": (TW, "chess-pawn", 96, None),
    "Texture/UI/DiceGame/ship.png": (TW, "sailboat", 112, None),
    "Texture/UI/DiceGame/start.png": (TW, "house", 72, None),
    "Texture/UI/DiceGame/quest.png": (TW, "clipboard", 96, None),
    "Texture/UI/DiceGame/gift.png": (TW, "wrapped-gift", 96, None),
    "Texture/UI/DiceGame/shop.png": (TW, "convenience-store", 96, None),
    "Texture/UI/Gift3D/light.png": ("glow", None, 96, GOLD),
    "Texture/UI/LuckySpin/pointer.png": (TW, "down-arrow", 80, None),
    "Texture/UI/LuckySpin/king.png": (TW, "person-with-crown", 96, None),
    "Texture/UI/LuckySpin/bg1.png": ("panel-picture", None, (900, 260), GREEN),
    "Texture/UI/LuckySpin/bg2.png": ("panel-picture", None, (900, 260), ORANGE),
    "Texture/UI/LuckySpin/bg3.png": ("panel-picture", None, (900, 260), BLUE),
})
SHOP_ART.update({"Texture/UI/Gift3D/tab%d.png" % n: (TW, icon, 96, colour)
                 for n, icon, colour in [(1, "wrapped-gift", RED), (2, "gem-stone", PURPLE), (3, "crown", GOLD)]})
SHOP_ART.update({"Texture/UI/Gift3D/gift%d.png" % n: (TW, icon, 300, colour)
                 for n, icon, colour in [(1, "wrapped-gift", RED), (2, "gem-stone", PURPLE), (3, "crown", GOLD)]})
# The lucky track's reward backs, by the stage row's Bg.
NINE_SLICES.update({"Texture/UI/LuckySpin/reward%d.png" % n: ((96, 96), colour, INK, 20)
                    for n, colour in [(1, (250, 230, 170)), (2, (200, 235, 200)), (3, (200, 220, 250))]})
