"""Shops beside the shop tab (shop.py): money packs, 3-D gifts, the exchange store, privilege
cards, box odds and the lucky spin."""
from curve import cost
from text import t


def sheets():
    money_packs = [{"id": n, "moneyId": [2, 5, 14][(n - 1) % 3], "name": t("MoneyPackName%d" % n, "Supply Pack %d" % n),
                    "args": "", "repeate": 1, "moneyIds": [[2, 5, 14][(n - 1) % 3]], "moneyNums": [cost(1000, n)],
                    "productId": "pack%d" % n, "sort": n, "online": 1} for n in range(1, 7)]
    gifts = [{"id": n, "name": t("Gift3DName%d" % n, "Hero Gift %d" % n), "args": "", "level": 3 * n,
              "template": n, "equipIds1": [1101 * 10 + 4], "moneyIDs1": [6],
              "moneyNums1": [cost(200, n)], "equipIds2": [], "moneyIDs2": [2], "moneyNums2": [cost(2000, n)],
              "equipIds3": [], "moneyIDs3": [13], "moneyNums3": [5 * n], "productId": "gift3d%d" % n} for n in range(1, 4)]
    # The dice event's exchange store, priced in pearls (money 30): tab 1 currencies, tab 2
    # equipment and a skin; limits are for the whole life of the account.
    exchange = [{"id": i, "sort": sort, "type": tab, "moneyId": 30, "moneyNum": price, "exchangeMoneyId": money,
                 "exchangeMoneyNum": num, "equipTemplateId": equip, "skinId": skin, "limit": limit}
                for i, sort, tab, price, money, num, equip, skin, limit in [
                    (1, 1, 1, 20, 6, 50, 0, 0, 10), (2, 2, 1, 30, 14, 2, 0, 0, 5), (3, 3, 1, 40, 28, 5, 0, 0, 10),
                    (4, 4, 1, 60, 1002, 1, 0, 0, 5), (5, 5, 1, 120, 7, 1, 0, 0, 2),
                    (6, 1, 2, 150, 0, 0, 11014, 0, 1), (7, 2, 2, 300, 0, 0, 0, 22, 1),
                    (8, 3, 2, 80, 13, 5, 0, 0, 10)]]
    vip = [{"id": n, "name": t("VipCardName%d" % n, name), "productId": "vip%d" % n, "limit": limit, "value": str(value),
            "money1List": [6], "money1ListNum": [open_gems], "money2List": [6, 5], "money2ListNum": [daily, 2],
            "skins": []}
           for n, name, limit, value, open_gems, daily in [(0, "Daily Card", 1, 100, 100, 20), (1, "No Ads", -1, 500, 300, 0),
                                                          (2, "Month Card", 30, 800, 300, 100), (3, "Lifetime Card", -1, 3000, 1000, 150),
                                                          (4, "Starter Pack", -1, 200, 500, 0),
                                                          (5, "No Ads Plus", -1, 600, 500, 0), (6, "No Ads Deluxe", -1, 900, 1200, 0)]]
    for row in vip:
        if row["money2ListNum"][0] == 0:
            row["money2List"], row["money2ListNum"] = [], []
    # The starter pack dresses the king's preview in one skin of each of three positions.
    vip[4]["skins"] = [12, 21, 31]
    vip[4]["money1List"], vip[4]["money1ListNum"] = [6, 2], [500, 20000]
    # Ad popups: the interstitial-skip card, offered by the hub's no-interstitial button; it ends
    # interstitials for good and grants nothing else.
    vip.append({"id": 7, "name": t("VipCardName7", "No Interstitials"), "productId": "vip7", "limit": -1, "value": "0",
                "money1List": [], "money1ListNum": [], "money2List": [], "money2ListNum": [], "skins": []})
    gacha = [{"id": n, "type": 1 if n <= 3 else 2, "icon": "", "name": t("GachaInfoName%d" % n, name), "ratio": "%g" % ratio}
             for n, name, ratio in [(1, "Common piece", 0.7), (2, "Rare piece", 0.25), (3, "Epic piece", 0.05),
                                    (4, "Common item", 0.6), (5, "Rare item", 0.3), (6, "Epic item", 0.1)]]
    lucky_reward = [{"id": n, "pointsMult": mult, "weight": w, "extraNum": extra, "quality": q}
                    for n, mult, w, extra, q in [(0, 1, 40, 0, 1), (1, 2, 30, 0, 1), (2, 3, 15, 0, 2), (3, 5, 10, 1, 2),
                                                 (4, 2, 10, 2, 2), (5, 10, 4, 0, 3), (6, 20, 1, 3, 3)]]
    lucky = [{"stage": s, "points": cost(50, s), "pixel": 60 * s, "moneyId": [6, 2, 13, 7][s % 4],
              "moneyNum": cost([50, 2000, 5, 1][s % 4], s), "goldNum": cost(100, s), "bg": "Assets/Texture/UI/LuckySpin/reward%d.png" % (1 + s % 3)}
             for s in range(1, 16)]
    return {"MoneyPack": money_packs, "Gift3D": gifts, "ExchangeStore": exchange,
            "VipCard": vip, "GachaInfoData": gacha, "LuckyReward": lucky_reward, "LuckyStage": lucky,
            "SweepLuckStage": [dict(r, moneyNum=int(r["moneyNum"] * 1.2)) for r in lucky]}
