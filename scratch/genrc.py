import re
root='/work/wt/L5/resources/'
T=lambda l,i: f'        MENUITEM "{l}", {i}\n'
def popup(title, body, indent=4):
    pad=' '*indent
    inner=''.join(pad+'    '+line.lstrip() if line.strip() else line for line in body.splitlines(True))
    return f'{pad}POPUP "{title}"\n{pad}BEGIN\n{inner}{pad}END\n'
def items(lst):
    out=''
    for e in lst:
        if e is None: out+='MENUITEM SEPARATOR\n'
        elif isinstance(e,tuple) and len(e)==3 and e[2]=='grey': out+=f'MENUITEM "{e[0]}", {e[1]}, GRAYED\n'
        elif isinstance(e,tuple) and isinstance(e[1],list): out+=popup(e[0],items(e[1]),0)
        else: out+=f'MENUITEM "{e[0]}", {e[1]}\n'
    return out
L={3036:"Edit-Box && Label",23126:"List-Box && Label",3037:"ComboBox && Label",3003:"Edit-Box",3028:"List-Box",
   3071:"Grid-Table",3026:"ComboBox",3022:"Check-Box",3107:"Edit Window",3070:"Directory Tree",3023:"Radio Button",
   3017:"Group-Box",3030:"Picture ( Icon )",3008:"Label",3056:"Password  Edit-Box"}
def addtext(ids, labels=None):
    return [(L[i] if not labels or i not in labels else labels[i], i) for i in ids]
formText=[3036,23126,3037,3003,3028,3071,3026,3022,3107,3070,3023,3017,3030,3008]
dialogText=[3036,23126,3037,3003,3028,3071,3026,3022,3107,3070,3056,3023,3017,3030,3008]
webText=[3003,3028,3071,3026,3022,3107,3070,3056,3023,3008]
H=lambda t:("        "+t,65535,'grey')
def addbutton(native=False):
    b=[H("[[  SAVE  DATA ]]"),("Save",3031),("Create New",3013)]
    if native: b.append(("'新记录才存' 键  （Only Save New）",23149))
    b+=[("Save Existed",23150),("OK * = Save + Close",3009),
       H("[[ CLOSE  FORM ]]"),("Cancel",3010),("Close",3033),("Login * = \"\"Check Same Data in DB\"\" + OK",3057),
       H("[[  LOAD  DATABASE  DATA ]]"),("Load",3035),("Select",3097),("Clean",3054),
       H("[[ OPERATE  SELECTED  DATA ]]"),("Add",3011),("Change",3053),("Delete",3012),("Delete Record",23163),
       ("Select Deleting",23164),("Clean Database",23166),("Add + Change + Delete",3105),("Move",3102),("Replace",3103),("Web",23123),
       H("[[ OPERATE  PROCESS ]]"),("Run",3073),("Send Message",3076),
       H("[[ EXIT  PROJECT ]]"),("Exit",3066),("Non",3055)]
    return b
moving=("Moving",[("Independent",1927),("Crossing Line",1928),("Right Block",1929),("Below Block",1930)])
initial=("Initial Selected Value",[("Get Initial Selected value From Next Clicked Item",3046),("Erase Its Selected Value Setting",3047)])
initialD=("Initial Selected Value",[("Show Its Setting",23151),("Get Initial Selected value From Next Clicked Item",3046),("Erase Its Selected Value Setting",3047)])
returning=("Returning Value",[("Set Returning Value",23137),("Show Returning Value",23136),("Erase Returning Value",23144)])
def hiding(edit="Set Hiding Condition",clean="Not Set Hiding"): return ("Hiding",[("Hiding Condition",3078),(edit,23133),(clean,23142)])
def unable(clean="Not Set Unable"): return ("Unable",[("Unable Condition",3079),("Set Unable Condition",23134),(clean,23143)])
fill=("Fill  Data  In  List",[("Fill Constant List",3104),("Fill From Database",23148)])
OD=("Object Definition",23548); DEL=("Delete",3006); DOC=("Document",3074); FIND=("Find ID",23578)
RESET=("Reset New Value",3048); RUN=("To Run Process After Button Work",3077); LOAD=("Load Filter/ Select Rule",3098)
UBA_U=("Used-By-Actor (Must have User_Name,User_Actor)",23504); UBA_P=("Used-By-Actor (Must have User_Name, Position)",23504)
SAFE=("ComboBox Safe Use",23129)
menus={
 23453:[OD,DEL,("SET-VALUE",[initial,RESET,returning,hiding(),unable(),fill,DOC]),FIND],
 23471:[OD,DEL,("SET-VALUE",[initialD,RESET,returning,hiding(),unable(),fill,DOC])],
 23489:[OD,DEL,("SET-VALUE",[initial,RESET,returning,fill,UBA_P,DOC])],
 23534:[OD,DEL,("SET-VALUE",[RESET,RUN,returning,hiding(),unable(),UBA_U,LOAD,("Set Phalanx's Wide x High (Grid As A Phalanx)",23644),("Paste Picture On Button",23152),("Keyboard-Function",3094),DOC]),FIND],
 23533:[OD,DEL,("SET-VALUE",[RESET,RUN,returning,hiding(),unable(),UBA_U,LOAD,("Paste Picture On Button",23152),("Keyboard-Function",3094),DOC])],
 23535:[OD,DEL,("SET-VALUE",[RESET,RUN,returning,LOAD,UBA_P,DOC])],
 23455:[("Add-Text-Box",addtext(formText)),("Add-Button-Box",addbutton()),("SET-VALUE",[hiding(),unable(),("Used-By-Actor",3058),DOC,SAFE,("Show Unable Box",23130)]),moving,FIND],
 23473:[("Add-Text-Box",addtext(dialogText)),("Add-Button-Box",addbutton()),("SET-VALUE",[hiding("Edit Condition","Clean Hiding"),unable("Clean Unable"),("Used-By-Actor",3058),DOC,SAFE,("Show Unable Boxes",23130)]),moving],
}
for i in (23491,23494,23497,23500,23503):
    menus[i]=[("Add-Text-Box",addtext(webText)),("SET-VALUE",[unable("Clean Unable"),("Used-By-Actor",3058),LOAD,DOC,SAFE,("Show Unable Boxes",23130)]),moving]
for i in (23456,23459,23462,23465): menus[i]=[OD,FIND]
for i in (23474,23477,23480,23483): menus[i]=[OD]
for i in (23492,23495,23498,23501): menus[i]=[OD,DEL]
for i in (23458,23461,23464,23467): menus[i]=[DOC,SAFE,("Show Unable Box",23130),FIND]
for i in (23476,23479,23482,23485): menus[i]=[DOC,SAFE,("Show Unable Boxes",23130)]
# The view's own two context menus.
menus[185]=[OD,DEL,moving]
menus[203]=[DOC,moving]
out='// The form designer\'s context menus: each one pop-up "Flow Chart" whose entries are shown at a\n// right click, chosen by form kind, working phase and what lies under the pointer.\n\n'
for mid in sorted(menus):
    out+=f'{mid} MENU\nBEGIN\n'+popup("Flow Chart",items(menus[mid]))+'END\n\n'
# Accelerators of the designer templates.
for mid in (3001,3006,3009,13001,13006,13009):
    out+=f'{mid} ACCELERATORS\nBEGIN\n    VK_DELETE, 3006, VIRTKEY, NOINVERT\n    VK_RIGHT, 3090, VIRTKEY, NOINVERT\n    VK_LEFT, 3091, VIRTKEY, NOINVERT\n    VK_UP, 3092, VIRTKEY, NOINVERT\n    VK_DOWN, 3093, VIRTKEY, NOINVERT\nEND\n\n'
open(root+'FormDesignerMenus.rc','w').write(out)

# The designer's main menus: fill the Add pop-ups and add the designer's own pop-ups.
s=open(root+'MainFrame.rc').read()
def designer_extra(mid, native):
    text = addtext(dialogText if mid==3009 else formText, {3036:"Edit-Box + Label"} if mid==3009 else None)
    if mid==3006: text=addtext([3003,3071,3028,3026,3022,3107,3070,3056,3023,3008])+[("Transfer Self Button",23233)]
    body=popup("Add-Text-Box",items(text))
    if mid!=3006: body+=popup("Add-Button-Box",items(addbutton(native)))
    body+=popup("SET-VALUE",items([initial,RESET,RUN,returning,hiding(),unable(),fill,("Keyboard-Function",3094),DOC]))
    body+=popup("Moving",items(moving[1]))
    body+=popup("Designer View",items([("Change Font",1823),("Export Diagram To EMF",1844),("Print Preview",57609)]))
    body+=popup("Find ID",items([FIND]))
    return body
for mid in (3001,3009,3006):
    m=re.search(r'\n%d MENU\nBEGIN\n(.*?)\nEND\n'%mid, s, re.S)
    block=m.group(1)
    block=re.sub(r'    POPUP "Add-Text-Box"\n    BEGIN\n    END\n','',block)
    block=re.sub(r'    POPUP "Add-Button-Box"\n    BEGIN\n    END\n','',block)
    if not block.endswith('\n'): block+='\n'
    eng=block+designer_extra(mid,False)
    nat=block+designer_extra(mid,True)
    s=s[:m.start()]+'\n%d MENU\nBEGIN\n'%mid+eng+'END\n\n%d MENU\nBEGIN\n'%(mid+10000)+nat+'END\n'+s[m.end():]
open(root+'MainFrame.rc','w').write(s)
