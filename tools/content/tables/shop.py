"""The shop tab and its offers: facility and equipment boxes, gem packs, the daily, weekly and
monthly stores and the stage (chapter) packs. Every real-money row carries a productId; the
publisher SDK stand-in prices every product id of the sheets.

Box pools: the main equipment box guarantees a purple piece (or an S weapon) every 10th counted
draw; its second box opens only with crystals or a daily video. Facility boxes give pieces of the
facilities the player has unlocked (Prop.level at most the player level)."""
from text import t
from tables.money import PIECES
from tables.props import PROPS

# Equipment families of the templates (equipment.py): template e is white, e * 10 + q quality q.
EQUIP_FAMILIES = [1101, 1102, 1103, 1104, 1201, 1202, 1301, 1302, 1401, 1402, 1501, 1502, 1601, 1602]
S_WEAPONS = [11015, 11025, 11035, 11045]


def piece_weight(money_id):
    """Pieces of facilities that unlock later are rarer."""
    return 120 - 15 * (PROPS[PIECES[money_id][0]][1] - 1)


def facility_boxes():
    army = sorted(m for m in PIECES if m < 200)
    building = sorted(m for m in PIECES if m >= 200)
    return [
        # The supply box: one or ten for gems, or one for a golden key.
        {"id": 1, "onePrice": 60, "tenPrice": 540, "moneyID": 6, "ids1": army,
         "weights1": [piece_weight(m) for m in army], "nums1": [1, 2], "ids2": building,
         "weights2": [piece_weight(m) for m in building], "nums2": [1, 1], "exchangeId": 7, "adCount": 0},
        # The silver box opens only with silver keys or a daily video, and pays more army pieces.
        {"id": 2, "onePrice": 0, "tenPrice": 0, "moneyID": 6, "ids1": army,
         "weights1": [piece_weight(m) for m in army], "nums1": [2, 3], "ids2": building,
         "weights2": [piece_weight(m) for m in building], "nums2": [0, 1], "exchangeId": 8, "adCount": 3},
    ]


def equipment_boxes():
    white = EQUIP_FAMILIES
    green = [e * 10 + 2 for e in EQUIP_FAMILIES]
    blue = [e * 10 + 3 for e in EQUIP_FAMILIES]
    purple = [e * 10 + 4 for e in EQUIP_FAMILIES]
    blueprints = [401, 402, 403, 404, 405, 406]
    return [
        {"id": 1, "onePrice": 300, "tenPrice": 2700, "moneyID": 6,
         "equipTemplateIds": white + green + blue,
         "weights": [60] * len(white) + [30] * len(green) + [8] * len(blue),
         "mustNum": 10, "mustEquipTemplateIds": purple + S_WEAPONS, "mustWeights": [10] * len(purple) + [2] * 4,
         "otherMoneyID": [13] + blueprints, "otherMoneyNum": [5] + [1] * 6,
         "otherMoneyWeights": [120] + [20] * 6, "exchangeId": 9, "adCount": 0},
        # The crystal box: tickets or videos only, no guaranteed draw.
        {"id": 2, "onePrice": 0, "tenPrice": 0, "moneyID": 6, "equipTemplateIds": green + blue + purple,
         "weights": [50] * len(green) + [20] * len(blue) + [3] * len(purple),
         "mustNum": 0, "mustEquipTemplateIds": [], "mustWeights": [],
         "otherMoneyID": [13], "otherMoneyNum": [3], "otherMoneyWeights": [200], "exchangeId": 10, "adCount": 3},
    ]


def gem_packs():
    return [{"id": n, "price": ["0.99", "4.99", "9.99", "19.99", "49.99", "99.99"][n - 1], "productId": "gem%d" % n,
             "moneyID": 6, "moneyNum": [80, 420, 880, 1800, 4700, 9800][n - 1],
             "bonus": [80, 420, 880, 1800, 4700, 9800][n - 1],
             "icon": "Assets/Texture/Icon/Recharge/%d.png" % n, "desc": t("RechargeDesc%d" % n, "A pouch of gems.")}
            for n in range(1, 7)]


# Period offers: (id, English name, product id or "" for a free one, goods as (money id, amount)).
DAILY = [(1, "Daily Gold", "", [(2, 2000)]), (2, "Sweep Tickets", "", [(14, 2)]),
         (3, "Gem Bundle", "daily3", [(6, 120), (7, 1)]), (4, "Power Bundle", "daily4", [(5, 20), (2, 20000)])]
WEEKLY = [(1, "Weekly Gems", "", [(6, 30)]), (2, "Key Chest", "week2", [(7, 5), (6, 200)]),
          (3, "Crystal Chest", "week3", [(9, 3)]), (4, "Forge Chest", "week4", [(13, 50), (16, 5)])]
MONTHLY = [(1, "Monthly Keys", "", [(7, 2)]), (2, "Royal Chest", "month2", [(6, 1000), (9, 5)]),
           (3, "Shard Chest", "month3", [(16, 30)]), (4, "Smith's Chest", "month4", [(13, 200), (10, 10)])]


def period_rows(prefix, offers):
    return [{"id": oid, "name": t("%sName%d" % (prefix, oid), name), "productId": product,
             "ids": [m for m, _n in goods], "nums": [n for _m, n in goods], "sort": oid}
            for oid, name, product, goods in offers]


# Stage packs: (id, stage the pack follows, goods, value text); reached once the stage is cleared.
CHAPTERS = [(1, 2, [(6, 300), (7, 2), (2, 10000)], "300%"), (2, 4, [(6, 600), (9, 2), (13, 30)], "400%"),
            (3, 6, [(6, 900), (7, 5), (16, 5)], "500%"), (4, 8, [(6, 1200), (9, 5), (13, 60)], "600%"),
            (5, 10, [(6, 1800), (7, 10), (16, 10)], "700%"), (6, 15, [(6, 2500), (9, 10), (13, 120)], "800%")]


def chapter_packs():
    name = t("ChapterPackName", "Stage {0} Pack")
    return [{"id": n, "name": name, "chapterId": stage, "moneyIds": [m for m, _a in goods],
             "moneyNums": [a for _m, a in goods], "value": t("ChapterPackValue%d" % n, "%s value" % value),
             "productId": "chapter%d" % n, "bg": "Assets/Texture/Pack/chapter%d.png" % n}
            for n, stage, goods, value in CHAPTERS]


def sheets():
    return {"FacilityStore": facility_boxes(), "EquipStore": equipment_boxes(), "Recharge": gem_packs(),
            "EverydayStore": period_rows("EverydayStore", DAILY), "EveryWeekStore": period_rows("EveryWeekStore", WEEKLY),
            "EveryMonthStore": period_rows("EveryMonthStore", MONTHLY), "chapterPack": chapter_packs()}
