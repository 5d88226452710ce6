/* Ids of the row icons of BlockStudio's Parameters List and of the HMI/Text
 * editor's block list: one bitmap of 48-pixel-wide pictures, white where
 * nothing is drawn, made at build time from the block symbols. Plain
 * #define lines and comments, read by the resource scripts and by C++ code
 * alike. */
#ifndef FBD_BLOCK_LIST_IDS_H
#define FBD_BLOCK_LIST_IDS_H

#define IDB_BLOCK_LIST_ICONS      570
#define BLOCK_LIST_ICON_WIDTH     48

/* Captions of the HMI/Text editor's value-field list (list 1131). A row
 * whose field fills a screen row has the unit text after its caption. */
#define IDS_HMI_KIND_A1           62215 /* "A1" */
#define IDS_HMI_KIND_A2           62216 /* "A2" */
#define IDS_HMI_KIND_A3           62217 /* "A3" */
#define IDS_HMI_KIND_A4           62218 /* "A4" */
#define IDS_HMI_KIND_REF          62219 /* "Ref" */
#define IDS_HMI_KIND_UNIT         62302 /* "(unit)" */
#define IDS_HMI_KIND_INPUT        62700 /* "Input" */
#define IDS_HMI_KIND_XINPUT       62701 /* "XInput" */
#define IDS_HMI_KIND_M            62702 /* "M" */
#define IDS_HMI_KIND_N            62703 /* "N" */
#define IDS_HMI_KIND_ZINPUT       62704 /* "ZInput" */
#define IDS_HMI_KIND_CURRENT      62705 /* "Current value" */
#define IDS_HMI_KIND_ON_DELAY     62706 /* "on delay time" */
#define IDS_HMI_KIND_OFF_DELAY    62707 /* "off delay time" */
#define IDS_HMI_KIND_FLASH        62708 /* "Flash Time" */
#define IDS_HMI_KIND_CURRENT_ON   62709 /* "Current On Time" */
#define IDS_HMI_KIND_CURRENT_OFF  62710 /* "Current Off Time" */
#define IDS_HMI_KIND_FLASH_ON     62711 /* "Flash On Time" */
#define IDS_HMI_KIND_FLASH_OFF    62712 /* "Flash Off Time" */
#define IDS_HMI_KIND_PRESET       62713 /* "Preset value" */
#define IDS_HMI_KIND_FIXED        62714 /* "Fixed Time" */
#define IDS_HMI_KIND_MAX          62715 /* "Max value" */
#define IDS_HMI_KIND_MIN          62716 /* "Min value" */
#define IDS_HMI_KIND_AX           62717 /* "Ax" */
#define IDS_HMI_KIND_AY           62718 /* "Ay" */
#define IDS_HMI_KIND_A5           62719 /* "A5" */
#define IDS_HMI_KIND_A6           62720 /* "A6" */
#define IDS_HMI_KIND_A7           62721 /* "A7" */
#define IDS_HMI_KIND_A8           62722 /* "A8" */

#endif /* FBD_BLOCK_LIST_IDS_H */
