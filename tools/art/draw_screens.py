#!/usr/bin/env python3
"""Draws the pictures of the title screen and the level selection as text art.

    python3 tools/art/draw_screens.py    # rewrites data/art/title.art and level_selection.art

- The title: the word SKARNWELL in a five-by-seven pixel font with a steel shade and a drop
  shadow, a crescent moon with its glow, a lightning stroke, the marsh's will-o'-the-wisps, the
  back arrow, the header plate, the option panel, its divider and the gold frame that marks the
  stored choice of a sub-menu.
- The level selection: the tabs' numbers, the level plates when locked (a padlock), chosen (a
  gold band under the numbers) and pressed, the completion bar's frame and fill, and the three
  medals, each a full picture when earned and an empty outline of its shape when not.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pixel_canvas import Canvas  # noqa: E402

ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "art")
FONT = {
 'S':["01111","10000","10000","01110","00001","00001","11110"],
 'K':["10001","10010","10100","11000","10100","10010","10001"],
 'A':["01110","10001","10001","11111","10001","10001","10001"],
 'R':["11110","10001","10001","11110","10100","10010","10001"],
 'N':["10001","11001","10101","10011","10001","10001","10001"],
 'W':["10001","10001","10001","10101","10101","11011","10001"],
 'E':["11111","10000","10000","11110","10000","10000","11111"],
 'L':["10000","10000","10000","10000","10000","10000","11111"],
 '1':["00100","01100","00100","00100","00100","00100","01110"],
 '2':["01110","10001","00001","00110","01000","10000","11111"],
 '3':["11110","00001","00001","01110","00001","00001","11110"],
 '4':["00010","00110","01010","10010","11111","00010","00010"],
 '5':["11111","10000","11110","00001","00001","10001","01110"],
}
out=[]
def emit(path,c,pivot=None):
    out.append(f"sprite {path} {c.width} {c.height}"+(f" pivot {pivot[0]} {pivot[1]}" if pivot else ""))
    out.extend(c.text()); out.append("")
def text(c,word,x0,y0,scale,fill,shade=None):
    x=x0
    for ch in word:
        g=FONT[ch]
        for gy,row in enumerate(g):
            for gx,b in enumerate(row):
                if b=='1':
                    for sy in range(scale):
                        for sx in range(scale):
                            yy=y0+gy*scale+sy
                            col=fill if (shade is None or gy*scale+sy < (7*scale)//2) else shade
                            c.set(x+gx*scale+sx,yy,col)
        x+=6*scale
    return x
def plate(w,h,edge,face,hi,rim='k',notch=2):
    c=Canvas(w,h)
    for y in range(h):
        for x in range(w):
            # cut corners
            d=min(x,y,w-1-x,h-1-y)
            cx=min(x,w-1-x); cy=min(y,h-1-y)
            if cx+cy<notch: continue
            if d==0 or cx+cy==notch: c.set(x,y,rim)
            elif d==1: c.set(x,y,hi if y<h//2 else edge)
            else: c.set(x,y,face)
    return c
def circle(c,cx,cy,r,col,inner=None):
    for y in range(c.height):
        for x in range(c.width):
            d=math.hypot(x-cx,y-cy)
            if d<=r and (inner is None or d>inner): c.set(x,y,col)

header_title = """# The title screen: the logo, its moon and glow, the will-o'-the-wisps over the marsh, the
# option panels and their marks. Night and moon colours, a near-black outline round each mark.
palette k 0a0c14
palette d 1c2238
palette e 2a3352
palette m 4a5878
palette l 8a9cc0
palette p c4d0e8
palette w f4f6ff
palette y f8d860
palette z c08a2c
palette j fff2b8
palette c 7ae0f0
palette a 3890c0
palette g f8d86040
palette G f8d86020
palette q 7af0b080
palette Q 16f6a2
palette f 1c2238e8
"""
# Logo
c=Canvas(116,20)
text(c,"SKARNWELL",4,3,2,'w','l')
# shadow under letters
for y in range(c.height-1,0,-1):
    for x in range(c.width-1,0,-1):
        if c.rows[y][x]=='.' and c.get(x-1,y-1) in 'wl': c.set(x,y,'e')
c.outline('k')
emit("UI/TitleScreen/Logo",c)
# Moon crescent 24x24
c=Canvas(24,24)
circle(c,11.5,11.5,10,'j')
for y in range(24):
    for x in range(24):
        if math.hypot(x-15.5,y-8.5)<8.5: c.set(x,y,'.')
for y in range(24):
    for x in range(24):
        if c.rows[y][x]=='j' and math.hypot(x-11.5,y-11.5)>8.6: c.set(x,y,'y')
c.outline('k')
emit("UI/TitleScreen/LogoMoon",c)
# Glow
c=Canvas(40,40)
circle(c,19.5,19.5,19,'G'); circle(c,19.5,19.5,13,'g')
for x,y in ((8,9),(31,12),(10,30),(29,29)): c.set(x,y,'j')
emit("UI/TitleScreen/LogoMoonGlow",c)
# Lightning bolt
c=Canvas(12,21)
bolt=[(7,0),(6,1),(6,2),(5,3),(5,4),(4,5),(4,6),(3,7),(3,8),(4,8),(5,8),(6,8),(7,8),(7,9),(6,10),(6,11),(5,12),(5,13),(4,14),(4,15),(3,16),(3,17),(2,18),(2,19)]
for x,y in bolt:
    c.set(x,y,'c'); c.set(x+1,y,'w')
c.outline('k')
emit("UI/TitleScreen/LogoEffect",c)
# Wisp
c=Canvas(7,7)
circle(c,3,3,3.2,'q'); circle(c,3,3,1.6,'Q'); c.set(3,3,'w')
emit("Sprites/TitleScreen/Glow",c,(0.5,0.5))
# Back arrow
c=Canvas(16,16)
for i in range(6):
    for y in range(7-i,9+i): c.set(2+i,y,'w')
c.rect(7,6,13,9,'w')
c.outline('k')
emit("UI/TitleScreen/IconBack",c)
# Divider
c=Canvas(64,3)
for x in range(64):
    c.set(x,1,'l' if 8<x<56 else 'm')
c.set(31,0,'y');c.set(32,0,'y');c.set(31,2,'y');c.set(32,2,'y');c.set(30,1,'y');c.set(33,1,'y')
emit("UI/TitleScreen/Divider",c)
# Choice marker: a gold frame with corner studs
c=Canvas(92,24)
for x in range(2,90): c.set(x,1,'y'); c.set(x,22,'z')
for y in range(2,22): c.set(1,y,'y'); c.set(90,y,'z')
for x,y in ((1,1),(90,1),(1,22),(90,22)): c.set(x,y,'j')
for y in range(9,15):
    for x in range(3,3+int(3-abs(y-11.5))+1): c.set(x,y,"j")
emit("UI/TitleScreen/ChoiceMarker",c)
# Header plate
c=plate(120,18,'m','d','l',notch=3)
for x in range(8,112): c.set(x,3,'e')
emit("UI/General/UIHeader/UIHeaderOpen/UIHeader_Open_00",c)
# Options panel
c=plate(120,100,'m','d','l',notch=5)
for x in range(10,110): c.set(x,5,'e'); c.set(x,94,'e')
emit("UI/OptionsScreen/OptionsScreenContainer01_Open/OptionsScreenContainer01_Open_00",c)
open(os.path.join(ART, 'title.art'), 'w').write(header_title+"\n"+"\n".join(out))

out.clear()
header_ls = """# The level selection: the area tabs' numbers, the level plates when locked, chosen and pressed,
# the completion bars and the medals as earned or still to earn. Shapes tell the states apart:
# a padlock on a locked plate, a full medal against an empty socket.
palette k 0a0c14
palette n 10142a
palette d 1c2238
palette e 2a3352
palette m 4a5878
palette s 6a7a9c
palette l 8a9cc0
palette p c4d0e8
palette w f4f6ff
palette y f8d860
palette z c08a2c
palette Z 7a5420
palette j fff2b8
palette r d8432f
palette c 7ae0f0
palette a 3890c0
palette Q 16f6a2
palette x 0a0c1470
"""
for n in range(1,6):
    c=Canvas(14,18)
    text(c,str(n),2,2,2,'w','p')
    c.outline('k')
    emit(f"UI/LevelSelection/TabArea0{n}",c)
def level_plate(face,edge,hi):
    return plate(44,40,edge,face,hi,notch=4)
c=level_plate('n','e','m')
# a small padlock in the top left corner
c.rect(5,8,11,13,'s'); c.rect(6,9,10,12,'m'); c.set(8,10,'k'); c.set(8,11,'k')
for y in range(5,8): c.set(6,y,'s'); c.set(10,y,'s')
for x in range(7,10): c.set(x,4,'s')
emit("UI/LevelSelection/LevelButtonLocked",c)
# chosen: a gold band under the purple numbers, the night below for the white turns
c=level_plate('d','y','j')
for y in range(2,17):
    for x in range(2,42):
        if c.get(x,y)=='d': c.set(x,y,'y')
for x in range(3,41):
    if c.get(x,17)!='.': c.set(x,17,'z')
emit("UI/LevelSelection/LevelButtonSelected",c)
c=level_plate('e','y','z')
for y in range(2,17):
    for x in range(2,42):
        if c.get(x,y)=='e': c.set(x,y,'z')
emit("UI/LevelSelection/LevelButtonPressed",c)
c=Canvas(64,7)
c.rect(1,1,62,5,'k'); c.rect(2,2,61,4,'x')
for x in range(1,63): c.set(x,0,'l'); c.set(x,6,'m')
for y in range(1,6): c.set(0,y,'l'); c.set(63,y,'m')
emit("UI/LevelSelection/ProgressBarFrame",c)
c=Canvas(60,3)
for x in range(60): c.set(x,0,'j'); c.set(x,1,'y'); c.set(x,2,'z')
emit("UI/LevelSelection/ProgressBarFill",c)
def medal(kind,earned):
    c=Canvas(13,13)
    if earned:
        if kind=='LevelFinished':  # a banner with a star
            c.rect(2,1,10,11,'Q'); c.rect(3,2,9,10,'a')
            for x,y in ((6,3),(5,5),(6,5),(7,5),(4,5),(8,5),(5,6),(6,6),(7,6),(5,7),(7,7),(4,8),(8,8),(6,4)): c.set(x,y,'w')
        elif kind=='Coin':
            circle(c,6,6,5.5,'z'); circle(c,6,6,4.3,'y'); c.rect(6,3,6,9,'j'); c.set(5,4,'j'); c.set(7,8,'j')
        else:  # a lightning bolt in a diamond
            for y in range(13):
                for x in range(13):
                    if abs(x-6)+abs(y-6)<=6: c.set(x,y,'r')
                    if abs(x-6)+abs(y-6)<=4: c.set(x,y,'y')
            for x,y in ((7,2),(6,3),(6,4),(5,5),(5,6),(6,6),(7,6),(7,7),(6,8),(6,9),(5,10)): c.set(x,y,'k')
        c.outline('k')
    else:
        # the empty socket: a dim ring of the medal's own outline shape
        if kind=='Coin':
            circle(c,6,6,5.5,'m',inner=4.4)
        elif kind=='LevelFinished':
            for x in range(2,11): c.set(x,1,'m'); c.set(x,11,'m')
            for y in range(1,12): c.set(2,y,'m'); c.set(10,y,'m')
        else:
            for y in range(13):
                for x in range(13):
                    if abs(x-6)+abs(y-6)==6: c.set(x,y,'m')
        c.set(6,6,'s')
    emit(f"UI/LevelSelection/LevelSelectionMedals/LevelSelectionMedal_{kind}_{'Obtained' if earned else 'Default'}",c)
for k in ('LevelFinished','Coin','Challenge'):
    for e in (True,False): medal(k,e)
open(os.path.join(ART, 'level_selection.art'), 'w').write(header_ls+"\n"+"\n".join(out))
