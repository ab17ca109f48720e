[[Database Table]]
2;Clients;Clients;Clients;Database Table;{};public;automatic;;450;300;;1;
3;Client Name;Client_Name;Client Name;Text;{};public;automatic;;450;300;;1;

[[Form]]
9;Bills;Bills;Bills;Form;{};public;automatic;;450;300;;1;

[[CFormAndTransferSet & CFormSubMatterSet]]
3;-1;EditBox;0;1;0;0;{Client Name:3 = ""};{FALSE};-1;{};{};{};{};1;1;{};{};{};-1;{};0;0;0;0;;;0;;;
-1;0;0;0;{};{};{9};
