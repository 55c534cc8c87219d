"""Shops: facility and equipment boxes, daily/weekly/monthly stores, gem packs, money packs,
chapter packs, 3-D gifts, the exchange store, privilege cards, box odds and the lucky spin."""
from curve import cost
from text import t
from tables.money import PIECES


def store_rows(prefix, period, count):
    return [{"id": n, "name": t("%sName%d" % (prefix, n), "%s Deal %d" % (period, n)), "productId": "",
             "ids": [[2, 6, 14, 5, 16][(n - 1) % 5]], "nums": [cost([500, 50, 2, 5, 3][(n - 1) % 5], n)], "sort": n}
            for n in range(1, count + 1)]


def sheets():
    army = sorted(m for m, (p, _n) in PIECES.items() if m < 200)
    building = sorted(m for m, (p, _n) in PIECES.items() if m >= 200)
    facility = [{"id": 1, "onePrice": 60, "tenPrice": 540, "moneyID": 6, "ids1": army, "weights1": [10] * len(army),
                 "nums1": [1] * len(army), "ids2": building, "weights2": [10] * len(building),
                 "nums2": [1] * len(building), "exchangeId": 7, "adCount": 0},
                # The second box opens only with its own keys or a daily video, and pays more.
                {"id": 2, "onePrice": 0, "tenPrice": 0, "moneyID": 6, "ids1": army, "weights1": [10] * len(army),
                 "nums1": [2, 3], "ids2": building, "weights2": [10] * len(building), "nums2": [1, 2],
                 "exchangeId": 8, "adCount": 1}]
    # Box tickets: golden key / silver key open the facility boxes, golden crystal / crystal the equipment ones.
    common = [eid for eid in (1101, 1102, 1103, 1104, 1201, 1202, 1301, 1302, 1401, 1402, 1501, 1502, 1601, 1602)]
    equip = [{"id": 1, "onePrice": 100, "tenPrice": 900, "moneyID": 7, "equipTemplateIds": common,
              "weights": [10] * len(common), "mustNum": 10, "mustEquipTemplateIds": [e * 10 + 3 for e in common],
              "mustWeights": [10] * len(common), "otherMoneyID": [13, 401, 404], "otherMoneyNum": [2, 1, 1],
              "otherMoneyWeights": [50, 25, 25], "exchangeId": 9, "adCount": 0},
             {"id": 2, "onePrice": 300, "tenPrice": 2700, "moneyID": 6, "equipTemplateIds": [e * 10 + 3 for e in common],
              "weights": [10] * len(common), "mustNum": 10, "mustEquipTemplateIds": [e * 10 + 4 for e in common],
              "mustWeights": [10] * len(common), "otherMoneyID": [13], "otherMoneyNum": [5],
              "otherMoneyWeights": [100], "exchangeId": 10, "adCount": 0}]
    recharge = [{"id": n, "price": ["0.99", "4.99", "9.99", "19.99", "49.99", "99.99"][n - 1], "productId": "gem%d" % n,
                 "moneyID": 6, "moneyNum": [80, 420, 880, 1800, 4700, 9800][n - 1], "bonus": [0, 20, 60, 150, 500, 1200][n - 1],
                 "icon": "Assets/Texture/Icon/Recharge/%d.png" % n, "desc": t("RechargeDesc%d" % n, "A pouch of gems.")}
                for n in range(1, 7)]
    money_packs = [{"id": n, "moneyId": [2, 5, 14][(n - 1) % 3], "name": t("MoneyPackName%d" % n, "Supply Pack %d" % n),
                    "args": "", "repeate": 1, "moneyIds": [[2, 5, 14][(n - 1) % 3]], "moneyNums": [cost(1000, n)],
                    "productId": "pack%d" % n, "sort": n, "online": 1} for n in range(1, 7)]
    chapter = [{"id": n, "name": t("ChapterPackName%d" % n, "Chapter %d Pack" % n), "chapterId": 5 * n,
                "moneyIds": [6, 7], "moneyNums": [cost(300, n), n], "value": str(500 * n), "productId": "chapter%d" % n,
                "bg": "Assets/Texture/Pack/chapter%d.png" % n} for n in range(1, 5)]
    gifts = [{"id": n, "name": t("Gift3DName%d" % n, "Hero Gift %d" % n), "args": "", "level": 3 * n,
              "template": n, "equipIds1": [1101 * 10 + 4], "moneyIDs1": [6],
              "moneyNums1": [cost(200, n)], "equipIds2": [], "moneyIDs2": [2], "moneyNums2": [cost(2000, n)],
              "equipIds3": [], "moneyIDs3": [13], "moneyNums3": [5 * n], "productId": "gift3d%d" % n} for n in range(1, 4)]
    exchange = [{"id": 1, "sort": 1, "type": 1, "moneyId": 1002, "moneyNum": 20, "exchangeMoneyId": 101,
                 "exchangeMoneyNum": 1, "equipTemplateId": 0, "skinId": 0, "limit": 5},
                {"id": 2, "sort": 2, "type": 2, "moneyId": 10, "moneyNum": 50, "exchangeMoneyId": 0,
                 "exchangeMoneyNum": 0, "equipTemplateId": 11014, "skinId": 0, "limit": 1},
                {"id": 3, "sort": 3, "type": 2, "moneyId": 10, "moneyNum": 30, "exchangeMoneyId": 13,
                 "exchangeMoneyNum": 5, "equipTemplateId": 0, "skinId": 0, "limit": 10}]
    vip = [{"id": n, "name": t("VipCardName%d" % n, name), "productId": "vip%d" % n, "limit": limit, "value": str(value),
            "money1List": [6], "money1ListNum": [open_gems], "money2List": [6, 5], "money2ListNum": [daily, 2],
            "skins": []}
           for n, name, limit, value, open_gems, daily in [(0, "Daily Card", 1, 100, 100, 20), (1, "No Ads", -1, 500, 300, 0),
                                                          (2, "Month Card", 30, 800, 300, 100), (3, "Lifetime Card", -1, 3000, 1000, 150),
                                                          (4, "Starter Pack", -1, 200, 500, 0)]]
    for row in vip:
        if row["money2ListNum"][0] == 0:
            row["money2List"], row["money2ListNum"] = [], []
    # Ad popups: the interstitial-skip card, offered by the hub's no-interstitial button; it ends
    # interstitials for good and grants nothing else.
    vip.append({"id": 7, "name": t("VipCardName7", "No Interstitials"), "productId": "vip7", "limit": -1, "value": "0",
                "money1List": [], "money1ListNum": [], "money2List": [], "money2ListNum": [], "skins": []})
    gacha = [{"id": n, "type": 1 if n <= 3 else 2, "icon": "", "name": t("GachaInfoName%d" % n, name), "ratio": "%g" % ratio}
             for n, name, ratio in [(1, "Common piece", 0.7), (2, "Rare piece", 0.25), (3, "Epic piece", 0.05),
                                    (4, "Common item", 0.6), (5, "Rare item", 0.3), (6, "Epic item", 0.1)]]
    lucky_reward = [{"id": n, "pointsMult": mult, "weight": w, "extraNum": extra, "quality": q}
                    for n, mult, w, extra, q in [(1, 1, 40, 0, 1), (2, 2, 30, 0, 1), (3, 3, 15, 1, 2), (4, 5, 10, 1, 2),
                                                 (5, 10, 4, 2, 3), (6, 20, 1, 3, 3)]]
    lucky = [{"stage": s, "points": cost(50, s), "pixel": 60 * s, "moneyId": [6, 2, 13, 7][s % 4],
              "moneyNum": cost([50, 2000, 5, 1][s % 4], s), "goldNum": cost(100, s), "bg": "bg%d" % (1 + s % 3)}
             for s in range(1, 16)]
    return {"FacilityStore": facility, "EquipStore": equip, "EverydayStore": store_rows("EverydayStore", "Daily", 4),
            "EveryWeekStore": store_rows("EveryWeekStore", "Weekly", 4),
            "EveryMonthStore": store_rows("EveryMonthStore", "Monthly", 4), "Recharge": recharge,
            "MoneyPack": money_packs, "chapterPack": chapter, "Gift3D": gifts, "ExchangeStore": exchange,
            "VipCard": vip, "GachaInfoData": gacha, "LuckyReward": lucky_reward, "LuckyStage": lucky,
            "SweepLuckStage": [dict(r, moneyNum=int(r["moneyNum"] * 1.2)) for r in lucky]}
